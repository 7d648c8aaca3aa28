#pragma once

#include "server/Route.h"

namespace server {

/// Finds a request's route, checks who is calling, runs the handler, and turns every failure into an error record.
class Router : public Site {
public:
    explicit Router(Backend& backend);

    Admission Admit(const Request& head) const override;
    Response Answer(const Request& request) override;
    std::unique_ptr<Conversation> Converse(const Request& upgrade) override;

private:
    struct Entry {
        Route route;
        std::vector<std::string> pattern;
    };

    const Entry* Find(const Request& request) const;
    Response Run(const Entry& entry, const Request& request);

    Backend& backend;
    std::vector<Entry> entries;
};

} // namespace server
