#pragma once

#include "models/planogram/PhotoFolder.h"
#include "models/planogram/QuestionWalk.h"
#include "vos/LabelValueVO.h"

#include <QHash>
#include <QSet>

class DatabaseConnection;
class FileUtil;
class PlanogramStore;

/// The store manager's part of a signoff.
struct ManagerSignoff {
    QString name;
    LabelValueVO title;
    QString repComments;
    QString managerComments;
    QByteArray signature; ///< A JPEG.
    double latitude = NOT_A_NUMBER;
    double longitude = NOT_A_NUMBER;
};

/// The planogram that the rep is working on: the walk over its questions, in which each answer names the next one, its
/// photos, its signoff and its upload.
///
/// A write that fails leaves objects, rows and files as they were. So does one inside a `Transaction` that fails later.
class SelectedPlanogramModel : public QuestionWalk {
public:
    SelectedPlanogramModel(EventBus& bus, DatabaseConnection& connection, PlanogramStore& store, const FileUtil& files);

    PlanogramPtr selectedPlanogram() const { return _planogram; }
    /// Selects a planogram that knows its visit, or none, and restores it with its forms and photos. False when its
    /// stored work could not be read: nothing is then written over that work, or sent in its place.
    bool setSelectedPlanogram(const PlanogramPtr& planogram);
    /// Writes its row, with its complete forms counted afresh.
    [[nodiscard]] bool saveSelectedPlanogram();
    /// Forgets the selection and what is being sent, and tells nobody. Photos marked as sent in memory stay so.
    void clearData();

    // These lay stored work onto any planogram and leave the selection alone. False when it could not be read.
    bool loadPlanogram(const SchedulePtr& schedule, const PlanogramPtr& planogram);
    /// All the visit's planograms but `open`, which may hold entries that are not stored yet.
    bool loadPlanograms(const SchedulePtr& schedule, const ScheduleDetailsPtr& details, const PlanogramPtr& open);
    bool loadQuestions(const PlanogramPtr& planogram, const QList<QuestionPtr>& questions);
    bool loadQuestion(const PlanogramPtr& planogram, const QuestionPtr& question);

    QuestionPtr getQuestionById(int questionId) const { return _questionsById.value(questionId); }
    /// Each answer was stored as it was given. The mark reaches the row with the next save.
    [[nodiscard]] bool endQuestions() override;

    /// The paths of its photos of every kind, as last listed.
    const QStringList& images() const { return _photos.images(); }
    /// Those that count towards its minimum.
    QStringList plainImages() const { return _photos.plainImages(); }
    /// Lists them again.
    const QStringList& getImages();
    bool checkIfSignatureImageExists() const;
    QString lastCreatedImageUrl() const override { return _lastCreatedImageUrl; }
    [[nodiscard]] bool saveBitmapDataAsImage(const QByteArray& jpeg, const PhotoFileName& name) override;
    [[nodiscard]] bool deleteImage(QString path);

    // No date is given when the planogram offers none.
    [[nodiscard]] bool signoff(const ManagerSignoff& manager, const std::optional<LabelValueVO>& date,
                               int totalTeamMinutes);
    // The two halves of a signoff: a skip leaves the manager's part to a mass signoff, which refuses a planogram
    // without what a skip stores.
    [[nodiscard]] bool skipSignoff(const std::optional<LabelValueVO>& date, int totalTeamMinutes);
    [[nodiscard]] bool massSignoff(const ManagerSignoff& manager);

    // One part is sent at a time, and ends in SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE or _FAILED. One that the portal
    // has already is complete at once. A result applies to the planogram that it names, selected or not.
    bool loading() const { return _loading; }
    void submitQuestions();
    void submitQuestionsComplete(const PlanogramPtr& planogram);
    /// `answered` is false when no reply came, and the portal may have taken it.
    void submitQuestionsFailed(const QString& message, bool answered = true) { _failPart(message, answered); }

    bool isImageUploaded(const QString& path) const;
    void uploadImage(QString path);
    /// From 0 to 1.
    double uploadPercentage() const { return _uploadPercentage; }
    void uploadProgress(qint64 sent, qint64 total);
    void uploadImageComplete(const PlanogramPtr& planogram, const QString& path, const QString& confirmation);
    /// `answered` is false when no reply came, and the portal may have taken it.
    void uploadImageFailed(const QString& message, bool answered = true) { _failPart(message, answered); }

private:
    void _beginPass(bool resume) override;
    AnswerPtr _keptAnswer() const override;
    [[nodiscard]] bool _keepAnswer(const AnswerPtr& answer) override;
    void _clearAnswer() override;
    QuestionPtr _questionAfter(AnswerVO& answer) const override;

    void _select(const PlanogramPtr& planogram);
    void _setQuestionsComplete(bool complete);
    /// Removes the photos that a kill left without the rows that they belong to.
    void _removeStrayPhotos();
    void _recount();
    /// Makes a change to the selected planogram and writes its row, both or neither.
    [[nodiscard]] bool _write(const std::function<bool(Transaction&)>& change);

    bool _canSend();
    /// Whether the part is still to be sent.
    bool _beginPart(bool alreadySent);
    void _failPart(const QString& message, bool answered = true);
    void _setLoading(bool loading);

    DatabaseConnection& _connection;
    PlanogramStore& _store;
    const FileUtil& _files;

    PlanogramPtr _planogram;
    SchedulePtr _schedule; ///< Held so that the planogram keeps its key when the lists are replaced.
    bool _restored = false;
    QHash<int, QuestionPtr> _questionsById;
    PhotoFolder _photos;
    QString _lastCreatedImageUrl;

    bool _loading = false;
    double _uploadPercentage = 0;
    /// Photos that the portal has taken and whose names could not say so. Kept for the run, whoever signs in.
    QSet<QString> _uploadedButNotRenamed;
};
