#pragma once

#include "vos/Forward.h"
#include "vos/Keys.h"
#include "vos/LabelValueVO.h"
#include "vos/RequestObject.h"

#include <array>
#include <optional>

/// An item form of a planogram.
struct FormVO {
    // Each type's label is also the title of its first screen.
    static constexpr QLatin1StringView ORDERS_LABEL{"Orders"};
    static constexpr QLatin1StringView INVENTORY_LABEL{"Inventory"};
    static constexpr QLatin1StringView OUT_OF_STOCK_LABEL{"Out Of Stock"};
    static constexpr QLatin1StringView RETURNS_LABEL{"Credits And Returns"};
    static constexpr QLatin1StringView UPC_LABEL{"UPC Level Audit"};
    static constexpr QLatin1StringView MUPC_LABEL{"MUPC Level Audit"};
    static constexpr QLatin1StringView SCAN_SCREEN_LABEL{"Scan Screen"};
    static constexpr std::array FORM_LABELS{ORDERS_LABEL, INVENTORY_LABEL, OUT_OF_STOCK_LABEL, RETURNS_LABEL,
                                            UPC_LABEL,    MUPC_LABEL,      SCAN_SCREEN_LABEL};

    bool skippable = false;
    QList<LabelValueVO> skipReportingReasons;
    QList<FormItemPtr> formItems;
    QString type;
    QList<QuestionPtr> questions; ///< What an audit asks of each item.
    std::optional<LabelValueVO> skipReason;
    bool complete = false; ///< Confirmed or skipped.
    bool submitted = false;

    // The scan screen's own.
    int minLength = 0;
    int maxLength = 0;
    QString name;
    QString help;

    std::weak_ptr<PlanogramVO> planogram; ///< Set whenever the planogram's forms are loaded.
    bool loaded = false;

    bool isAudit() const { return type == UPC_LABEL || type == MUPC_LABEL; }
    /// Whether the lines of an audit are answered as confirming it asks: every line of a UPC audit, and at least one of
    /// an MUPC audit.
    bool auditAnswered() const;
    /// The count of an item that the rep has not counted.
    int blankCount() const;

    // Each gives back `request` with the keys that the portal expects of that type of form.
    RequestObject toSendData(RequestObject request = {}) const; ///< Orders, returns and out of stock.
    RequestObject toInventorySendData(RequestObject request = {}) const;
    RequestObject toUpcSendData(RequestObject request = {}) const;
    RequestObject toMupcSendData(RequestObject request = {}) const;
    RequestObject toScanSendData(RequestObject request, const QStringList& scans, const QList<QDateTime>& dates) const;

    DRAVLIN_FIELDS(FormVO, skippable, skipReportingReasons, formItems, type, questions, minLength, maxLength,
                   skipReason, complete, submitted, name, help)
};

/// A row of the forms table.
struct FormTO : PlanogramKey, RowStamp {
    QString type;
    bool complete = false;
    bool submitted = false;
    QString skipData; ///< The `data` of the reason for skipping it.

    DRAVLIN_FIELDS(FormTO, id, retailerId, divisionId, storeId, projectId, orderControlId, planoId, type, complete,
                   submitted, skipData, createdAt, updatedAt)
};
