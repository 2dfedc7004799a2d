/*
 * Binds the device interfaces that the rest of the app asks for to the implementations used when
 * it runs for real. It is called from the base context's constructor, so these are the defaults
 * that a later mapping can replace before start-up.
 */
#include "app/SystemPlatform.h"

#include "platform/Camera.h"
#include "platform/CameraRoll.h"
#include "platform/Clock.h"
#include "platform/CustomRuntimeDPIProvider.h"
#include "platform/DeviceInfo.h"
#include "platform/Dialogs.h"
#include "platform/LifeCycle.h"
#include "platform/LinkOpener.h"
#include "platform/LocationSensor.h"
#include "platform/LocationSettings.h"
#include "platform/Permissions.h"
#include "platform/ProtectedStore.h"
#include "platform/SoftKeyboard.h"
#include "platform/Vibrator.h"
#include "platform/WebSession.h"

// With two types, the first is what callers ask for and the second is what gets made; with one,
// the class stands for itself.
void mapSystemPlatform(Injector& injector) {
    injector.mapSingleton<Camera, SystemCamera>();
    injector.mapSingleton<CameraRoll, SystemCameraRoll>();
    injector.mapSingleton<Clock, SystemClock>();
    injector.mapSingleton<CustomRuntimeDPIProvider>();
    injector.mapSingleton<DeviceInfo, SystemDeviceInfo>();
    injector.mapSingleton<Dialogs>();
    injector.mapSingleton<LifeCycle, SystemLifeCycle>();
    injector.mapSingleton<LinkOpener, SystemLinkOpener>();
    injector.mapSingleton<LocationSensor, SystemLocationSensor>();
    // Location settings, permissions and the vibrator are bound to Unsupported types, so code that
    // asks for them still gets an object.
    injector.mapSingleton<LocationSettings, UnsupportedLocationSettings>();
    injector.mapSingleton<Permissions, UnsupportedPermissions>();
    injector.mapSingleton<ProtectedStore, KeychainStore>();
    injector.mapSingleton<SoftKeyboard, SystemSoftKeyboard>();
    injector.mapSingleton<Vibrator, UnsupportedVibrator>();
    injector.mapSingleton<WebSession>();
}
