/*
 * Takes one photo question at a time from picture to stored answer. build wires up the pending
 * picture and loads a photo given earlier; accept stamps the picture and has it encoded in the
 * background; the encoder's result is then stored as a file and an answer. _encoding marks the
 * time of encoding, and _unstored lasts until a store succeeds or build is called again.
 */
#include "views/questions/PhotoQuestion.h"

#include "models/ApplicationStateModel.h"
#include "models/interfaces/IQuestionnaire.h"
#include "services/local/Transaction.h"
#include "utils/FileUtil.h"
#include "vos/AnswerVO.h"
#include "vos/QuestionVO.h"

PhotoQuestion::PhotoQuestion(const QuestionContext& context, IQuestionnaire& walk,
                             const ApplicationStateModel* stateModel, QObject* parent)
    : QObject(parent), _context(context), _walk(walk), _stateModel(stateModel) {}

void PhotoQuestion::build(const AnswerRules& rules) {
    clear();
    _rules = rules;
    _unstored = false;
    _accepted = {};
    if (rules.kind() != AnswerRules::Kind::Photo) {
        picture()->discard();
        _setErrorText({});
        return;
    }

    const bool optimized = rules.question()->questionTypeId == QuestionVO::QUESTION_TYPE_OPTIMIZED_PHOTO;
    picture()->open(rules.question(), optimized ? SaveImageUtil::OPIMIZED_SIZE : SaveImageUtil::UNOPIMIZED_SIZE);
    connect(picture(), &PendingPicture::requested, this, [this] { _setErrorText({}); });
    connect(picture(), &PendingPicture::failed, this, &PhotoQuestion::_setErrorText);
    connect(picture(), &PendingPicture::changed, this, [this] {
        // A new pending picture takes the place of the accepted one in image().
        if (picture()->isPending())
            _accepted = {};
        emit changed();
    });

    if (const AnswerPtr answer = _walk.currentAnswer(); answer && !picture()->isPending()) {
        const QString path = _context.files.resolvePath(answer->label.value_or(""));
        if (QFileInfo(path).isFile())
            picture()->load(path);
    }
    _setErrorText({});
}

// build calls this first, so that the signals it connects are not connected twice.
void PhotoQuestion::clear() {
    picture()->disconnect(this);
    picture()->cancel();
    _encoding.reset();
}

void PhotoQuestion::accept() {
    if (!isAcceptable())
        return;

    // Cancelled before _accepted is set, since a change signalled while the picture is pending
    // would empty it.
    picture()->cancel();
    _accepted = picture()->stamped();
    _unstored = true;
    _encoding = std::make_unique<QObject>();
    SaveImageUtil::encodeInBackground(_accepted, _encoding.get(),
                                      [this](const QByteArray& jpeg) { _onEncoder_completeHandler(jpeg); });
    _setErrorText({});
}

void PhotoQuestion::_onEncoder_completeHandler(const QByteArray& jpeg) {
    // release() ends isSaving at once; the object itself goes later, since it is the context of
    // this very call.
    _encoding.release()->deleteLater();
    if (_store(jpeg)) {
        _unstored = false;
        picture()->discard();
    } else {
        // With this empty, image() falls back to the picture, which has not been discarded here.
        _accepted = {};
        _setErrorText("The photo could not be stored on this device. Please try again.");
    }
}

bool PhotoQuestion::_store(const QByteArray& jpeg) {
    // If the walk is at another question by now, the answer would land there.
    if (_walk.currentQuestion() != _rules.question())
        return false;

    PhotoFileName name{.questionId = _rules.question()->questionId};
    if (_stateModel) {
        name.latitude = _stateModel->latitude();
        name.longitude = _stateModel->longitude();
    }

    // Together, or each further try would leave one more copy to be uploaded.
    Transaction transaction(_context.connection);
    if (!_walk.saveBitmapDataAsImage(jpeg, name))
        return false;
    const AnswerPtr answer = _rules.labelled(_walk.lastCreatedImageUrl());
    // An answer that failed stops the && before commit.
    return !(answer && _walk.answerCurrentQuestion(answer).failed) && transaction.commit();
}

void PhotoQuestion::_setErrorText(const QString& text) {
    _errorText = text;
    emit changed();
}
