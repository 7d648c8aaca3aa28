import QtQuick
import Kit

// A reward of the last tier.
SeasonTierCard {
    last: true
    edge: Theme.gold.dark
}
