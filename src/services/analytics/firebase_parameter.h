#pragma once

#include <string>

#include "platform/json/json.h"

namespace kio {

/// One parameter of an analytics event. The three kinds below only choose its type, so they are passed by value as
/// this.
class FirebaseParameter {
public:
    std::string key;

    JsonMember ToFirebase() const { return {key, val_}; }
    std::string ValueToString() const { return val_.isString() ? val_.AsString() : val_.Dump(); }

protected:
    FirebaseParameter(std::string name, Json val) : key(std::move(name)), val_(std::move(val)) {}

private:
    Json val_;
};

struct FirebaseDimensionParameter : FirebaseParameter {
    FirebaseDimensionParameter(std::string name, std::string val)
        : FirebaseParameter(std::move(name), std::move(val)) {}
};

struct FirebaseMetricParameter : FirebaseParameter {
    FirebaseMetricParameter(std::string name, int val) : FirebaseParameter(std::move(name), val) {}
};

struct FirebaseMetricDoubleParameter : FirebaseParameter {
    FirebaseMetricDoubleParameter(std::string name, double val) : FirebaseParameter(std::move(name), val) {}
};

}  // namespace kio
