#pragma once

#include "platform/outside/outside_service.h"

namespace kio {

/// The device's way of passing something on to another app.
class ShareSheet : public OutsideService<ShareSheet> {
public:
    enum class Result { Unknown, Shared, NotShared };

    struct Content {
        std::string subject;
        std::string message;
        std::string link;
        /// A plain name, without folders.
        std::string fileName;
        std::string fileBytes;
    };

    static std::unique_ptr<ShareSheet> MakeStandIn();

    /// Answers on the main thread, with the app that the player chose.
    virtual void Share(const Content& content, std::function<void(Result, std::string target)> onAnswer) = 0;
};

}  // namespace kio
