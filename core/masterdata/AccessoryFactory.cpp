/*
 * Finds an accessory effect by number in a shared registry and applies it either to the installed
 * hero values or to values passed in. Numbers the registry does not know are skipped silently.
 */
#include "core/masterdata/AccessoryFactory.h"

#include "core/masterdata/EffectRegistry.h"
#include "core/masterdata/EffectSeams.h"
#include "core/masterdata/HeroStatusValues.h"

namespace game {

namespace {

using Registry = EffectRegistry<AccessoryEffect, IAccessoryEffect, AccessoryEffect::COUNT>;

// Built on the first call and kept until exit, so returned effect pointers and the map reference
// stay valid.
const Registry& GetRegistry() {
    static const Registry registry(AccessoryEffect::Table());
    return registry;
}

}  // namespace

const AccessoryEffect* AccessoryFactory::GetEffect(int n) { return GetRegistry().Find(n); }

const std::map<int, const IAccessoryEffect*>& AccessoryFactory::GetAccessoryMap() { return GetRegistry().map; }

void AccessoryFactory::AddAccessory(int n) {
    if (const AccessoryEffect* effect = GetEffect(n)) effect->ApplyEffect();
}

void AccessoryFactory::AddAccessory(int n, HeroStatusValues& values) {
    if (const AccessoryEffect* effect = GetEffect(n)) effect->ApplyTo(values);
}

}  // namespace game
