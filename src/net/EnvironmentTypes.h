#pragma once

namespace Brimwold {

enum class EnvironmentTypes { Dev, Prod, Local };

} // namespace Brimwold
