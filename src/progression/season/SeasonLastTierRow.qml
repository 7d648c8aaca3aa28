import QtQuick

// The last tier, which crowns the track.
SeasonTierRow {
    last: true
}
