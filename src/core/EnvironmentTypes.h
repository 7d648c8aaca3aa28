/*
 * Defines the environments, numbered from Dev as 0, with names that Boost.Describe can list.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Brimwold {

BOOST_DEFINE_ENUM_CLASS(EnvironmentTypes, Dev, Prod, Local)

} // namespace Brimwold
