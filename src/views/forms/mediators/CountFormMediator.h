#pragma once

#include "views/components/ChoiceModel.h"
#include "views/forms/mediators/ItemFormMediator.h"

/// A form that takes a number for each item. Each count is stored as it is given; the form is finished only when it is
/// confirmed or skipped.
class CountFormMediator : public ItemFormMediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ChoiceModel* counts MEMBER _counts CONSTANT)
    // Of the chosen item. One without a range of counts is ticked instead.
    Q_PROPERTY(bool hasRange READ hasRange NOTIFY changed)
    Q_PROPERTY(bool ticked READ ticked NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    /// Why the last count given was not taken.
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    explicit CountFormMediator(FormContext& context);

    bool canAccept() const override { return _countedItems > 0; }
    bool hasRange() const;
    bool ticked() const;
    QString countText() const;

    void choose(int row) override;
    Q_INVOKABLE void next();
    Q_INVOKABLE void tick(bool ticked);

signals:
    /// The picker has done its job.
    void countTaken();

protected:
    void setViewOnce() override;
    ListRow describe(int row) const override;

    /// Whether a row names the item's category above its count.
    virtual bool showsCategory() const { return false; }
    /// Whether the picker of an item without a count opens on its first value.
    virtual bool preselectsFirst() const { return true; }

private:
    QString _messageFunction(const FormItemVO& item) const;
    bool _isBlank(const FormItemVO& item) const;
    FormItemPtr _selectedItem() const { return items().value(rows->selectedIndex()); }
    void _onSpinnerList_clickHandler(int count);
    bool _setCount(int count);

    ChoiceModel* _counts = new ChoiceModel(this);
    qsizetype _countedItems = 0;
    QString _errorText;
};
