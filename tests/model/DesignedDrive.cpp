// Apart from the kernel's headers: its class Message and the record's clash.

#include "DesignedDrive.h"

#include "design/Design.h"
#include "design/DesignRun.h"

#include <QFile>

// The geometry of the closed drive of the batch tests, as the design gives it.
DriveGeometry DesignedClosedDrive() {
    QFile file(QStringLiteral(WORMDRIVE_TEST_DATA "/batch/closed_drive.design"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    std::string error;
    const auto design =
        Design::parse(std::string_view(bytes.constData(), bytes.size()), "closed_drive", &error);
    if (!design) {
        return {};
    }
    const DesignResult result = runDesign(*design);
    return result.outcome == DesignOutcome::Complete ? ComputeDriveGeometry(result.record)
                                                     : DriveGeometry{};
}
