#include "core/PlayReports.h"

namespace {

class TellNothing final : public PlayReports {
public:
    void ScreenVisited(const std::string&, const std::string&) const override {}
    void InfoScreenViewed(const std::string&) const override {}
    void VideoClosed(bool) const override {}
    void SaveFailed() const override {}
    void NoticeTapped(const std::string&, const std::string&) const override {}
    void WindowEvent(const std::string&, const std::string&) const override {}
};

const TellNothing nothing;
const PlayReports* used = &nothing;

} // namespace

const PlayReports& PlayReports::Current() {
    return *used;
}

void PlayReports::Use(const PlayReports& reports) {
    used = &reports;
}
