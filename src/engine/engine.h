// What nearly every component needs: objects, handles, events, tasks and time.
#pragma once

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/math/color.h"
#include "engine/object/prefab.h"
#include "engine/runtime/time.h"
#include "engine/task/promise.h"
#include "engine/task/wait.h"
