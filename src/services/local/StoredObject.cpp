/*
 * Serialises an object graph into bytes and rebuilds it. `Writer` and `Reader` are mirror images
 * with an overload for each kind of field, so a change to one needs the matching change to the
 * other. Both number the objects behind pointers as they meet them, which is how sharing survives.
 * The reader does not throw at an error: it marks the stream as bad, later values stay at their
 * defaults, and `succeeded` decides at the end whether the object is handed out.
 */
#include "services/local/StoredObject.h"

#include "vos/AnswerVO.h"
#include "vos/DocVO.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/SummaryVO.h"
#include "vos/TeamMemberVO.h"
#include "vos/UserVO.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

#include <typeindex>
#include <unordered_map>

// An object is the mark of its field list, then its fields. A pointer is a number: 0 for none, else its object's place
// in the order of first mention. The object itself follows the first pointer that owns it and never a weak one, so the
// nesting is no deeper than that of the types, however long a chain of branching questions is.

namespace {

/// Guards against damage, not against tampering.
constexpr auto CHECKSUM = QCryptographicHash::Md5;

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::same_as<T, QString>;

// The mark comes from the text of the field names, so a change to that text makes stored bytes
// unreadable, save for a rare clash within 16 bits.
template <HasFields T>
quint16 markOf() {
    static const quint16 mark = qChecksum(QByteArrayView(T::FIELD_NAMES.data(), T::FIELD_NAMES.size()));
    return mark;
}

/// Fixed, because the remembered rep outlives an update of the app and of Qt.
void setFormat(QDataStream& stream) {
    stream.setVersion(QDataStream::Qt_6_0);
    stream.setByteOrder(QDataStream::LittleEndian);
}

class Writer {
public:
    explicit Writer(QByteArray& bytes) : _stream(&bytes, QIODevice::WriteOnly) { setFormat(_stream); }

    template <HasFields T>
    void write(const T& object) {
        write(markOf<T>());
        std::apply([this](const auto&... field) { (this->write(field), ...); }, object.fields());
    }

    template <Plain T>
    void write(const T& value) {
        _stream << value;
    }

    // An invalid time takes one byte, false. The moment is kept but not its time zone: it is read
    // back as local time.
    void write(const QDateTime& time) {
        write(time.isValid() ? std::optional(time.toMSecsSinceEpoch()) : std::nullopt);
    }

    template <class T>
    void write(const std::optional<T>& value) {
        write(value.has_value());
        if (value)
            write(*value);
    }

    template <class T>
    void write(const QList<T>& list) {
        write(quint32(list.size()));
        for (const T& element : list)
            write(element);
    }

    template <class T>
    void write(const std::shared_ptr<T>& object) {
        Mention* mention = _mention(object.get());
        // Marked as written before its fields are, so a cycle ends: an object met again inside
        // itself, or later, is just its number. Two pointers to one object give 1, the object,
        // then 1.
        if (mention && !std::exchange(mention->written, true))
            write(*object);
    }

    template <class T>
    void write(const std::weak_ptr<T>& object) {
        _mention(object.lock().get());
    }

private:
    struct Mention {
        quint32 number = 0;
        bool written = false;
    };

    Mention* _mention(const void* object) {
        Mention* mention = nullptr;
        // The size is taken before the insertion, so the first object gets 1 and 0 stays free for
        // none. A known object keeps its number.
        if (object)
            mention = &_mentions.try_emplace(object, Mention{quint32(_mentions.size() + 1)}).first->second;
        write(mention ? mention->number : quint32(0));
        return mention;
    }

    QDataStream _stream;
    std::unordered_map<const void*, Mention> _mentions;
};

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : _stream(bytes) { setFormat(_stream); }

    // Bytes left over count as damage as well.
    bool succeeded() const { return _isSound() && _stream.atEnd(); }

    template <HasFields T>
    void read(T& object) {
        if (_take<quint16>() != markOf<T>())
            _reject();
        std::apply([this](auto&... field) { (this->read(field), ...); }, object.fields());
    }

    template <Plain T>
    void read(T& value) {
        if (_isSound())
            _stream >> value;
    }

    void read(QDateTime& time) {
        if (const auto milliseconds = _take<std::optional<qint64>>())
            time = QDateTime::fromMSecsSinceEpoch(*milliseconds);
    }

    template <class T>
    void read(std::optional<T>& value) {
        if (_take<bool>())
            read(value.emplace());
    }

    /// The length is not trusted with a reservation: the list grows only while there are bytes to fill it.
    template <class T>
    void read(QList<T>& list) {
        for (auto left = _take<quint32>(); left > 0 && _isSound(); --left)
            read(list.emplace_back());
    }

    template <class T>
    void read(std::shared_ptr<T>& object) {
        Mention* mention = _mention<T>();
        if (!mention)
            return;
        object = std::static_pointer_cast<T>(mention->object);
        // `mention` must not be used once the nested read begins: it can grow the vector and move
        // its elements. Setting `filled` first also ends cycles.
        if (!std::exchange(mention->filled, true))
            read(*object);
    }

    /// An object that nothing owns goes with the reader.
    template <class T>
    void read(std::weak_ptr<T>& object) {
        if (const Mention* mention = _mention<T>())
            object = std::static_pointer_cast<T>(mention->object);
    }

private:
    struct Mention {
        std::type_index type;
        std::shared_ptr<void> object;
        bool filled = false;
    };

    bool _isSound() const { return _stream.status() == QDataStream::Ok; }
    void _reject() { _stream.setStatus(QDataStream::ReadCorruptData); }

    // Starts from zero, so that after an error a pointer is none, a flag is false and a list is
    // empty, and the reading comes to an end.
    template <class T>
    T _take() {
        T value{};
        read(value);
        return value;
    }

    template <class T>
    Mention* _mention() {
        const auto number = _take<quint32>();
        if (number == 0)
            return nullptr;
        // With two objects known, 3 makes a new one, still empty; 1 and 2 find theirs if the type
        // agrees, and 4 is rejected.
        if (number == _mentions.size() + 1)
            _mentions.push_back({typeid(T), std::make_shared<T>()});
        if (number <= _mentions.size() && _mentions[number - 1].type == typeid(T))
            return &_mentions[number - 1];
        _reject();
        return nullptr;
    }

    QDataStream _stream;
    std::vector<Mention> _mentions;
};

} // namespace

template <class T>
QByteArray StoredObject<T>::write(const T& object) {
    const QByteArray content = writeContent(object);
    return QCryptographicHash::hash(content, CHECKSUM) + content;
}

template <class T>
std::shared_ptr<T> StoredObject<T>::read(const QByteArray& bytes) {
    const int length = QCryptographicHash::hashLength(CHECKSUM);
    // Fewer bytes than the 16 of an MD5 hash leave the content empty and cannot equal its hash, so
    // they read as null.
    const QByteArray content = bytes.mid(length);
    return bytes.left(length) == QCryptographicHash::hash(content, CHECKSUM) ? readContent(content) : nullptr;
}

template <class T>
QByteArray StoredObject<T>::writeContent(const T& object) {
    QByteArray content;
    Writer(content).write(object);
    return content;
}

template <class T>
std::shared_ptr<T> StoredObject<T>::readContent(const QByteArray& content) {
    auto object = std::make_shared<T>();
    Reader reader(content);
    // The root is written without a number, so a weak pointer to it does not find it again.
    reader.read(*object);
    return reader.succeeded() ? object : nullptr;
}

// Another type needs a line here, as the definitions are not in the header.
template struct StoredObject<ScheduleDetailsVO>;
template struct StoredObject<SummaryVO>;
template struct StoredObject<UserVO>;
