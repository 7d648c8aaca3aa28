/*
 * Holds the reports in use behind a pointer that starts at a silent default, so Current() never
 * meets null.
 */
#include "core/PlayReports.h"

namespace {

class TellNothing final : public PlayReports {};

const TellNothing nothing;
const PlayReports* used = &nothing;

} // namespace

const PlayReports& PlayReports::Current() {
    return *used;
}

void PlayReports::Use(const PlayReports& reports) {
    used = &reports;
}
