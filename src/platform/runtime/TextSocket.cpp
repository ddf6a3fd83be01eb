#include "platform/runtime/TextSocket.h"

#include "platform/runtime/QtText.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>

namespace platform {

/// One attempt and what follows from it. The socket belongs to the application object, so that it can finish writing
/// after the link is let go; its signals reach us only while `listener` lives.
struct TextSocket::Link {
    QTcpSocket* socket = new QTcpSocket(QCoreApplication::instance());
    std::unique_ptr<QObject> listener = std::make_unique<QObject>();
    std::string unfinished;
    bool isConnected = false;

    [[nodiscard]] bool isClosed() const { return listener == nullptr; }
};

namespace {

void closeInBackground(QTcpSocket* socket) {
    constexpr std::chrono::seconds LINGER{5};
    if (socket->state() == QAbstractSocket::ConnectedState) {
        socket->flush();
        socket->disconnectFromHost();
    } else {
        socket->abort();
    }
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
    } else {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(LINGER, socket, &QObject::deleteLater);
    }
}

}  // namespace

TextSocket::~TextSocket() {
    close();
}

void TextSocket::connect(std::string_view host, int port) {
    close();
    _link = std::make_shared<Link>();
    listenTo(*_link);
    _link->socket->setProxy(QNetworkProxy::NoProxy);
    _link->socket->connectToHost(toQt(host), static_cast<quint16>(port));
}

bool TextSocket::isConnected() const {
    return _link && _link->isConnected;
}

void TextSocket::send(std::string_view message) {
    if (isConnected()) {
        _link->socket->write(message.data(), static_cast<qint64>(message.size()));
        _link->socket->putChar('\0');
    }
}

void TextSocket::close() {
    if (const auto link = std::exchange(_link, nullptr)) {
        link->listener.reset();
        closeInBackground(link->socket);
    }
}

void TextSocket::listenTo(Link& link) {
    // Queued, because Qt may report a failure from inside the very call that caused it.
    const auto on = [&link](auto signal, auto handler) {
        QObject::connect(link.socket, signal, link.listener.get(), handler, Qt::QueuedConnection);
    };
    on(&QTcpSocket::connected, [this] {
        _link->isConnected = true;
        _link->socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        dispatchEvent(TextSocketEvent(TextSocketEvent::CONNECT));
    });
    on(&QTcpSocket::readyRead, [this] { receive(); });
    on(&QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
        end(error == QAbstractSocket::RemoteHostClosedError
                ? TextSocketEvent(TextSocketEvent::CLOSE)
                : TextSocketEvent(TextSocketEvent::IO_ERROR, _link->socket->errorString().toStdString()));
    });
}

void TextSocket::receive() {
    // A listener that destroys this object closes the link, which ends the loop before a member is touched.
    const auto link = _link;
    const QByteArray bytes = link->socket->readAll();
    std::string_view rest(bytes.data(), static_cast<std::size_t>(bytes.size()));
    while (!rest.empty() && !link->isClosed()) {
        const auto zero = rest.find('\0');
        link->unfinished += rest.substr(0, zero);
        if (link->unfinished.size() > MAXIMUM_MESSAGE_SIZE) {
            end(TextSocketEvent(TextSocketEvent::IO_ERROR, "The message is too long"));
            return;
        }
        if (zero == std::string_view::npos) {
            return;
        }
        rest.remove_prefix(zero + 1);
        dispatchEvent(TextSocketEvent(TextSocketEvent::DATA, std::exchange(link->unfinished, {})));
    }
}

void TextSocket::end(const TextSocketEvent& notice) {
    close();
    dispatchEvent(notice);
}

}  // namespace platform
