/*
 * Chooses the platform's helper by its type name, unless the caller brings one, and turns the
 * helpers' login and logout reports into events.
 */
#include "services/SDKComponent.h"

#include "engine/core/Error.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "services/SDKHelpers.h"

namespace Pellfold {

namespace {

std::unique_ptr<SDKHelperBase> MakeHelper(std::string_view typeName, SDKComponent& component)
{
    if (typeName == "Pellfold.DefaultSDKHelper")
        return std::make_unique<DefaultSDKHelper>(component);
    if (typeName == "Pellfold.AndroidSDKHelper")
        return std::make_unique<AndroidSDKHelper>(component);
    if (typeName == "Pellfold.IosSDKHelper")
        return std::make_unique<IosSDKHelper>(component);
    // An unknown name doesn't stop the constructor. Helper() throws at the first use instead, and
    // Device() works even so.
    return nullptr;
}

} // namespace

// The platform is declared before the helper, so its name can be read here. The helper gets a
// component that is still being built and may only keep the reference.
SDKComponent::SDKComponent(Platform device, std::unique_ptr<SDKHelperBase> customHelper)
    : platform(std::move(device)),
      sdk(customHelper ? std::move(customHelper) : MakeHelper(platform.helperTypeName, *this))
{
}

SDKHelperBase& SDKComponent::Helper() const
{
    if (!sdk)
        throw Error("there is no platform helper named '{}'", platform.helperTypeName);
    return *sdk;
}

void SDKComponent::LoginSuc(const std::string& info)
{
    Fire<Lumbrook::LoginEventArgs>(true, info);
}

void SDKComponent::LoginFail(const std::string& info)
{
    Fire<Lumbrook::LoginEventArgs>(false, info);
}

void SDKComponent::LogoutSuc(const std::string&)
{
    Fire<Lumbrook::LogoutEventArgs>();
}

} // namespace Pellfold
