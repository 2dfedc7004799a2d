/*
 * Maps a window of at most `WINDOW` rows onto a list of labels or a range of numbers, where row 0
 * stands for the value `_first`. New choices go through `_offer`, and the centering methods all
 * end in `_centerOnValue`, which moves the window and returns the row to scroll to.
 */
#include "views/components/ChoiceModel.h"

void ChoiceModel::setLabels(const QStringList& labels) {
    // An empty list becomes the range 0 to -1, which has no rows.
    _offer({0, int(labels.size()) - 1}, labels);
}

void ChoiceModel::setChoices(const QList<LabelValueVO>& choices) {
    QStringList labels;
    for (const LabelValueVO& choice : choices)
        labels << choice.label;
    setLabels(labels);
}

void ChoiceModel::setRange(IntRange range) {
    _offer(range, {});
}

int ChoiceModel::currentRow() const {
    const qint64 row = _current ? qint64{*_current} - _first : -1;
    return row >= 0 && row < rowCount() ? int(row) : -1;
}

// Emits even when the choice stays the same.
void ChoiceModel::setCurrent(std::optional<int> value) {
    _current = value && _values.contains(*value) ? value : std::nullopt;
    emit currentChanged();
}

// An unknown label gives -1, which is no place in a list, so nothing is chosen.
void ChoiceModel::setCurrentLabel(const QString& label) {
    setCurrent(int(_labels.indexOf(label)));
}

void ChoiceModel::pick(int row) {
    if (row < 0 || row >= rowCount())
        return;
    const int value = _first + row;
    setCurrent(value);
    emit picked(value);
}

int ChoiceModel::centerOnCurrent() {
    return _centerOnValue(_current.value_or(_values.min));
}

int ChoiceModel::centerOn(int row) {
    return _centerOnValue(qint64{_first} + row);
}

int ChoiceModel::centerOnShare(double share) {
    // For 0 to 4999, a share of 0.5 gives the value 2500. The window then starts at 1500 and the
    // returned row is 1000.
    return _centerOnValue(_values.min + qRound64(share * double(_values.size() - 1)));
}

int ChoiceModel::centerOnNumber(const QString& text) {
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    return isNumber ? _centerOnValue(number) : centerOnCurrent();
}

int ChoiceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(std::min<qint64>(_values.size(), WINDOW));
}

QVariant ChoiceModel::data(const QModelIndex& index, int /*role*/) const {
    return index.isValid() ? _labelOf(_first + index.row()) : QString();
}

void ChoiceModel::_offer(IntRange values, const QStringList& labels) {
    // Offering the same choices again keeps the current choice and the window.
    if (values == _values && labels == _labels)
        return;
    beginResetModel();
    _values = values;
    _labels = labels;
    _first = values.min;
    _current.reset();
    endResetModel();
    emit windowChanged();
    emit currentChanged();
}

int ChoiceModel::_centerOnValue(qint64 value) {
    // The inner maximum covers an empty range, whose upper end is below its lower one, which
    // `std::clamp` does not allow.
    value = std::clamp<qint64>(value, _values.min, std::max(_values.min, _values.max));
    // The last start that still fills the window: 3000 for 5000 values.
    const qint64 lastStart = _values.min + _values.size() - rowCount();
    const int first = int(std::clamp<qint64>(value - WINDOW / 2, _values.min, lastStart));
    if (first != _first) {
        beginResetModel();
        _first = first;
        endResetModel();
        emit windowChanged();
        // The choice is the same, but its row has moved with the window.
        emit currentChanged();
    }
    return int(value - first);
}

double ChoiceModel::_shareOf(qint64 count) const {
    return _values.size() > 0 ? double(count) / double(_values.size()) : 0;
}

QString ChoiceModel::_labelOf(int value) const {
    return _labels.isEmpty() ? QString::number(value) : _labels.value(value);
}
