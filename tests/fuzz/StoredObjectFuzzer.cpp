// Reads any bytes as each kind of stored object. What is taken for one must survive being stored again.

#include "Require.h"
#include "services/local/StoredObject.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/SummaryVO.h"
#include "vos/UserVO.h"

namespace {

template <class T>
void readAs(const QByteArray& content) {
    if (const auto object = StoredObject<T>::readContent(content))
        require(StoredObject<T>::read(StoredObject<T>::write(*object)) != nullptr, "what was read can be stored");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto content = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    readAs<ScheduleDetailsVO>(content);
    readAs<SummaryVO>(content);
    readAs<UserVO>(content);
    return 0;
}
