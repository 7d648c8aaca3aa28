#pragma once

#include <boost/describe/enum.hpp>
#include <nlohmann/json_fwd.hpp>

/// The vocabulary that callers, the dispatcher and its providers share.
namespace Brimwold::Analytics {

/// An event's properties: a JSON object, in the order given, such as `{{"tier", 3}, {"name", name}}`. Null counts as
/// empty.
using Properties = nlohmann::ordered_json;

BOOST_DEFINE_ENUM_CLASS(ProgressionEventType, Start, Completed, Fail)
enum class FlowType { Undefined, Source, Sink };
enum class SeverityLevel { Undefined, Debug, Info, Warning, Error, Critical };

} // namespace Brimwold::Analytics
