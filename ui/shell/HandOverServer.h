#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QSocketNotifier;

// The local socket a running instance listens on for the design files a
// second start hands over: one line (the file's path) in, `reply` out. Plain
// POSIX sockets under the event loop, so the application loads no network
// library at start-up for it.
class HandOverServer : public QObject {
    Q_OBJECT

public:
    HandOverServer(QByteArray reply, std::function<void(const QString&)> take,
                   QObject* parent = nullptr);
    ~HandOverServer() override;

    // Listens at `path`, replacing a socket file left there; only this user
    // may connect. False when no socket can be made there.
    bool listen(const QString& path);

    // A second start: sends `line` to the socket at `path` and reads one line
    // back, waiting at most `waitMs` for each; empty when that fails.
    static QByteArray ask(const QString& path, const QByteArray& line, int waitMs);

private:
    struct Connection {
        QSocketNotifier* notifier = nullptr;
        QByteArray received;
    };
    void accept();
    void read(int descriptor);
    void drop(int descriptor);

    QByteArray reply_;
    std::function<void(const QString&)> take_;
    int listening_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::map<int, Connection> connections_;
};
