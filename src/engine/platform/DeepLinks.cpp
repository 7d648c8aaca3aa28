/*
 * Carries links between processes over a local socket in the data folder. Listen locks the folder,
 * and the holder of the lock replaces the socket and accepts connections. HandOver connects from
 * the second process and writes the link as one line; Receive waits for the whole line and posts
 * it to the loop, where OnActivated is raised. RegisterScheme writes the desktop entry that starts
 * such a second process.
 */
#include "engine/platform/DeepLinks.h"

#include "engine/runtime/Loop.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Strings.h"
#include "engine/ui/detail/Host.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// In bytes, with the newline: HandOver refuses more, and Receive buffers no more.
constexpr qint64 LongestLink = 16 * 1024;

// Close-on-exec keeps child processes from inheriting the descriptor, and with it the lock, which
// would then outlive the game.
int OpenDataFolder() {
    return open(DataFolder::Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// The socket lies in the data folder, where other users cannot take its place. It is named through the folder's
/// descriptor, because a socket's path may only be about a hundred bytes long.
std::string SocketPath(int folder) {
    return fmt::format("/proc/self/fd/{}/links.socket", folder);
}

void Receive(QLocalSocket* sender) {
    sender->setReadBufferSize(LongestLink);
    QObject::connect(sender, &QLocalSocket::disconnected, sender, &QObject::deleteLater);
    QObject::connect(sender, &QLocalSocket::readyRead, sender, [sender] {
        // A link may arrive in pieces; they stay in the buffer until the newline is there.
        if (!sender->canReadLine()) return;
        Loop::Post([link = sender->readLine().trimmed().toStdString()] { DeepLinks::OnActivated().Raise(link); });
    });
}

/// An argument of a desktop entry's command is escaped twice: for the command, and for the file.
std::string Quoted(std::string argument) {
    // The backslash must come first, or the backslashes put before the other characters would be
    // doubled too.
    for (const std::string special : {"\\", "\"", "`", "$"}) argument = ReplaceAll(argument, special, "\\" + special);
    // The second round is for the file: a$b is a\$b after the first and a\\$b after this one. A
    // doubled percent sign is not taken for a field code such as %u.
    return '"' + ReplaceAll(ReplaceAll(ReplaceAll(argument, "\\", "\\\\"), "\n", "\\n"), "%", "%%") + '"';
}

} // namespace

Event<const std::string&>& DeepLinks::OnActivated() {
    static Event<const std::string&> event;
    return event;
}

bool DeepLinks::Listen() {
    // The descriptor stays open: its lock ends with the process, however that ends.
    const int folder = OpenDataFolder();
    if (flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folder);
        return false;
    }

    const QString path = QString::fromStdString(SocketPath(folder));
    // A socket file left by an ended process would make listen() fail. Remove it only after taking
    // the lock, or a second copy would cut off the running one.
    QLocalServer::removeServer(path);
    auto* server = new QLocalServer(Host::Owner());
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* sender = server->nextPendingConnection()) Receive(sender);
    });
    // A failure here still returns true, since the result tells who holds the folder, not whether
    // links arrive.
    if (!server->listen(path)) Log::Warning("Links cannot reach the game: {}", server->errorString().toStdString());
    return true;
}

bool DeepLinks::HandOver(const std::string& link) {
    const int folder = OpenDataFolder();
    const int channel = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    // The rest of the address is zero, so leaving out the last byte keeps the path terminated.
    SocketPath(folder).copy(address.sun_path, sizeof address.sun_path - 1);

    const std::string line = link + "\n";
    // MSG_NOSIGNAL turns a connection closed by the other side into a failed send instead of a
    // SIGPIPE that ends the process.
    const bool sent = std::ssize(line) <= LongestLink &&
                      connect(channel, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      send(channel, line.data(), line.size(), MSG_NOSIGNAL) == std::ssize(line);
    close(channel);
    close(folder);
    return sent;
}

void DeepLinks::RegisterScheme(const std::string& scheme) {
    const std::string name = scheme + "-links.desktop";
    const std::string type = "x-scheme-handler/" + scheme;
    const std::string entry = fmt::format(
        "[Desktop Entry]\nType=Application\nName={}\nNoDisplay=true\nMimeType={};\nExec={} --data-dir {} %u\n", scheme,
        type, Quoted(QCoreApplication::applicationFilePath().toStdString()), Quoted(DataFolder::Path().string()));

    const auto file = DataFolder::Default("applications") / name;
    // An unchanged entry needs no new registration; it differs when, for example, the program or
    // the data folder has moved.
    if (ReadFile(file) == entry) return;
    if (!WriteFileAtomically(file, entry) ||
        !QProcess::startDetached("xdg-mime", {"default", name.c_str(), type.c_str()})) {
        Log::Warning("The desktop could not be told to hand {} links to the game", scheme);
    }
}
