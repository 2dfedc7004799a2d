/*
 * Takes write permission from the folders, and from the calling thread the capability that lets
 * root ignore permissions. The destructor gives back both.
 */
#include "support/LockedFolders.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

LockedFolders::LockedFolders(QStringList files) : _files(std::move(files)) {
    EXPECT_EQ(syscall(SYS_capget, &_thread, _rights.data()), 0);
    auto fewer = _rights;
    // Clears the effective bit alone. The permitted set keeps the capability, which is what lets
    // the destructor raise it again.
    fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    // The zero pid in _thread means the calling thread, so create and destroy this object on the
    // same one.
    EXPECT_EQ(syscall(SYS_capset, &_thread, fewer.data()), 0);
    _permit(QFile::ReadOwner | QFile::ExeOwner);
}

LockedFolders::~LockedFolders() {
    // Sets exactly these owner rights, whatever the folder had before.
    _permit(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(syscall(SYS_capset, &_thread, _rights.data()), 0);
}

void LockedFolders::_permit(QFile::Permissions permissions) const {
    for (const QString& file : _files)
        EXPECT_TRUE(QFile::setPermissions(QFileInfo(file).path(), permissions));
}
