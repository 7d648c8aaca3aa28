#pragma once

/// The platform's own account dialogs, which sign a player in with the device's Google or Apple account. A desktop has
/// neither, so its implementation reports both unsupported and the screens hide their buttons. Nothing here makes a
/// password out of a name or an address.
class NativeSignIn {
public:
    enum class Provider { Google, Apple };

    virtual ~NativeSignIn() = default;
    virtual bool IsSupported(Provider provider) const = 0;
    /// Signs the device's account out, so that the next player chooses one; harmless when none is signed in.
    virtual void SignoutIfSignedIn() = 0;
};

class DesktopNativeSignIn final : public NativeSignIn {
public:
    bool IsSupported(Provider) const override { return false; }
    void SignoutIfSignedIn() override {}
};
