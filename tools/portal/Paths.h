#pragma once

/// Addresses below the portal's base address.
namespace portal::paths {

inline constexpr char CONTROLLER[] = "vexo_portal/mobile/controller/main.htx";
inline constexpr char DOCUMENTS[] = "vexo_portal/documents/";
inline constexpr char PASSWORD_RECOVERY[] = "vexo_portal/i_qvcore_password_recover.htx";
inline constexpr char PHOTO_UPLOAD[] = "vexo_portal/imagemanage/qvphotoload1.htx";
inline constexpr char PRIVACY[] = "privacy.html";
inline constexpr char APP_DOWNLOAD[] = "app.html";
inline constexpr char WIFI_SIGN_IN[] = "wifi.html";
/// A page that has moved to a file on a phone: it redirects there.
inline constexpr char MOVED_GUIDE[] = "guide.html";

} // namespace portal::paths
