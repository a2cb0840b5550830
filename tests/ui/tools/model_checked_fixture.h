#pragma once

// An editor under test whose item models are watched by Qt's model checker: whatever the checker
// says of a model goes to the test as a failure.

#include "ui/windows/editor_fixture.h"

#include <QAbstractItemModelTester>

#include <memory>
#include <string_view>

namespace zov::ui::test {

inline void ModelCheckFailures(QtMsgType type, const QMessageLogContext& context,
                               const QString& message)
{
    if (type != QtDebugMsg && context.category == std::string_view("qt.modeltest"))
        ADD_FAILURE() << message.toStdString();
}

class ModelCheckedFixture : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        previous_ = qInstallMessageHandler(ModelCheckFailures);
    }
    void TearDown() override
    {
        checker_.reset();
        qInstallMessageHandler(previous_);
        EditorFixture::TearDown();
    }
    // From now on the checker watches every signal of the model, until the test ends.
    void Check(QAbstractItemModel& model)
    {
        checker_ = std::make_unique<QAbstractItemModelTester>(
            &model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }

private:
    std::unique_ptr<QAbstractItemModelTester> checker_;
    QtMessageHandler previous_ = nullptr;
};

} // namespace zov::ui::test
