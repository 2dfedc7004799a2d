#pragma once

#include "vos/IntRange.h"
#include "vos/LabelValueVO.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// What a `ChoiceButton` offers: a list of labels or a range of whole numbers.
///
/// A choice is known by its value, which is its place in the list or the number itself. A range may hold more numbers
/// than a list view can, so the rows are a window on the choices that moves as the rep scrolls.
class ChoiceModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString currentLabel READ currentLabel NOTIFY currentChanged)
    /// -1 when nothing is chosen or the choice lies outside the window.
    Q_PROPERTY(int currentRow READ currentRow NOTIFY currentChanged)
    /// Where the window begins and how much it holds, as shares of all the choices.
    Q_PROPERTY(double windowStart READ windowStart NOTIFY windowChanged)
    Q_PROPERTY(double windowSize READ windowSize NOTIFY windowChanged)
    /// Too many numbers to find one by scrolling.
    Q_PROPERTY(bool hugeRange READ isHugeRange NOTIFY windowChanged)
public:
    static constexpr int WINDOW = 2000;

    explicit ChoiceModel(QObject* parent) : QAbstractListModel(parent) {}

    // Other choices than before leave nothing chosen.
    void setLabels(const QStringList& labels);
    void setChoices(const QList<LabelValueVO>& choices);
    void setRange(IntRange range);

    std::optional<int> current() const { return _current; }
    QString currentLabel() const { return _current ? _labelOf(*_current) : QString(); }
    int currentRow() const;
    /// Chooses without `picked`. A value that is not on offer chooses nothing.
    void setCurrent(std::optional<int> value);
    /// Chooses the first entry of a list that has this label.
    void setCurrentLabel(const QString& label);

    double windowStart() const { return _shareOf(qint64{_first} - _values.min); }
    double windowSize() const { return _shareOf(rowCount()); }
    bool isHugeRange() const { return _labels.isEmpty() && _values.size() > WINDOW; }

    Q_INVOKABLE void pick(int row);
    /// Moves the window to the current choice, or without one to the start, and returns that row.
    Q_INVOKABLE int centerOnCurrent();
    /// Moves the window so that the choice in `row` is near its middle, and returns that choice's new row.
    Q_INVOKABLE int centerOn(int row);
    /// Likewise for the choice that lies this far, from 0 to 1, between the first and the last.
    Q_INVOKABLE int centerOnShare(double share);
    /// Likewise for a number that the rep has typed, or the nearest on offer. Any other text is the current choice.
    Q_INVOKABLE int centerOnNumber(const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::DisplayRole, "label"}}; }

signals:
    /// The rep has tapped a choice, be it the current one.
    void picked(int value);
    void currentChanged();
    void windowChanged();

private:
    void _offer(IntRange values, const QStringList& labels);
    int _centerOnValue(qint64 value);
    double _shareOf(qint64 count) const;
    QString _labelOf(int value) const;

    IntRange _values;
    QStringList _labels;
    int _first = 0; ///< The value in the first row.
    std::optional<int> _current;
};
