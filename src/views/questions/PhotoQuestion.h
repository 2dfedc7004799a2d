#pragma once

#include "views/device/PendingPicture.h"
#include "views/questions/AnswerRules.h"
#include "views/questions/QuestionContext.h"

class ApplicationStateModel;
class IQuestionnaire;

/// Answers a question with a photo: the pending picture becomes a file of the planogram, and its path the answer.
class PhotoQuestion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PendingPicture* picture READ picture CONSTANT)
    Q_PROPERTY(QImage image READ image NOTIFY changed)
    Q_PROPERTY(bool acceptable READ isAcceptable NOTIFY changed)
    Q_PROPERTY(bool saving READ isSaving NOTIFY changed)
public:
    /// Without a state model the photos carry no position.
    PhotoQuestion(const QuestionContext& context, IQuestionnaire& walk, const ApplicationStateModel* stateModel,
                  QObject* parent);

    /// Serves this question, if it asks for a photo, in place of the one before.
    void build(const AnswerRules& rules);
    /// Drops what is under way. A picture that was not stored stays pending.
    void clear();

    PendingPicture* picture() const { return &_context.picture; }
    QImage image() const { return _accepted.isNull() ? picture()->image() : _accepted; }
    bool isAcceptable() const { return picture()->isPending() && !isSaving(); }
    bool isSaving() const { return _encoding != nullptr; }
    /// From Accept until the photo is stored.
    bool isUnstored() const { return _unstored; }
    QString errorText() const { return _errorText; }

    Q_INVOKABLE void accept();

signals:
    void changed();

private:
    void _onEncoder_completeHandler(const QByteArray& jpeg);
    [[nodiscard]] bool _store(const QByteArray& jpeg);
    void _setErrorText(const QString& text);

    const QuestionContext _context;
    IQuestionnaire& _walk;
    const ApplicationStateModel* _stateModel;
    AnswerRules _rules;
    QImage _accepted;                   ///< As stamped.
    std::unique_ptr<QObject> _encoding; ///< The context of the encoder's result.
    bool _unstored = false;
    QString _errorText;
};
