#pragma once

#include <QFile>
#include <QStringList>

#include <linux/capability.h>

#include <array>

/// While it lives, nothing can be added to, renamed in or deleted from these files' folders. Not by root either, who
/// gives up that right.
class LockedFolders {
public:
    explicit LockedFolders(QStringList files);
    ~LockedFolders();
    Q_DISABLE_COPY_MOVE(LockedFolders)

private:
    void _permit(QFile::Permissions permissions) const;

    QStringList _files;
    __user_cap_header_struct _thread{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> _rights{};
};
