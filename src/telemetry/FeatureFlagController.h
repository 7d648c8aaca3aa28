#pragma once

#include "engine/runtime/Routine.h"

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(FeatureFlags, NewAuthenticationFlow)

/// Features that the remote configuration switches on, for everyone or for listed players. The choice of sign-in flow
/// is also kept as the preference "NewAuthenticationFlow", because it is needed before any configuration has arrived.
class FeatureFlagController {
public:
    /// Waits for the remote configuration, however long that takes, so run it on an owner that ends with the sign-in.
    static Routine FetchFeatureFlags();
    static bool IsInitialized();
    static bool IsFeatureEnabled(FeatureFlags featureName);
    static void Forget();
};
