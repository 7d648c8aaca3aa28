/*
 * Adds each fact as a new row under the panel's own object, below those already there.
 */
#include "hud/info/InfoPanel.h"

#include "engine/runtime/Templates.h"
#include "engine/ui/Element.h"

void InfoPanel::AddInfo(const std::string& property, const std::string& value) {
    const auto row = Templates::Create<Element>("InfoItem", &GetObject());
    row->Set("name", property);
    row->Set("value", value);
}
