#include "support/platform/TlsPeer.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include <stdexcept>

namespace support {

namespace {

// A throwaway key for 127.0.0.1, made for this test alone and valid from 2000 to 2999.
constexpr auto PRIVATE_KEY = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgGLtwzA27xmuTr1I9
0WXHhcImW51YK3nD8KoeJ26UeTOhRANCAAStguN/3tX8FNwtVOcw2slxvm0GHscU
RP1A1oCVkRzehpPfMhY9eUk7D1btJBYg++9UNbzX5QH9ZszJHMdPGb7B
-----END PRIVATE KEY-----)";

constexpr auto CERTIFICATE = R"(-----BEGIN CERTIFICATE-----
MIIBTjCB9qADAgECAhQHFTjZBJXU3oFWIepq+udFbWM8SjAKBggqhkjOPQQDAjAU
MRIwEAYDVQQDDAkxMjcuMC4wLjEwIBcNMDAwMTAxMDAwMDAwWhgPMjk5OTEyMzEw
MDAwMDBaMBQxEjAQBgNVBAMMCTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49
AwEHA0IABK2C43/e1fwU3C1U5zDayXG+bQYexxRE/UDWgJWRHN6Gk98yFj15STsP
Vu0kFiD771Q1vNflAf1mzMkcx08ZvsGjJDAiMA8GA1UdEQQIMAaHBH8AAAEwDwYD
VR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNHADBEAiALI4k7EnqNE8ifNUth3URx
k8dkGLuhfO0Zzuv0PBKk4gIgJFNCd3FkQ2Tx1PPpmGWl9FaxyNsId0INkxG71GuA
Hx0=
-----END CERTIFICATE-----)";

constexpr auto ANSWER = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";

}  // namespace

struct TlsPeer::Server : QSslServer {
    Server() {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(CERTIFICATE));
        configuration.setPrivateKey(QSslKey(PRIVATE_KEY, QSsl::Ec));
        setSslConfiguration(configuration);
        connect(this, &QSslServer::pendingConnectionAvailable, this, [this] {
            while (auto* link = qobject_cast<QSslSocket*>(nextPendingConnection())) {
                connect(link, &QSslSocket::readyRead, link, [link] {
                    if (link->readAll().contains("\r\n\r\n")) {
                        link->write(ANSWER);
                        link->disconnectFromHost();
                    }
                });
                connect(link, &QSslSocket::disconnected, link, &QObject::deleteLater);
            }
        });
        if (!listen(QHostAddress::LocalHost)) {
            throw std::runtime_error("The https peer cannot listen");
        }
    }

    QSslConfiguration originalDefault = QSslConfiguration::defaultConfiguration();
};

TlsPeer::TlsPeer() : _server(std::make_unique<Server>()) {}

TlsPeer::~TlsPeer() {
    QSslConfiguration::setDefaultConfiguration(_server->originalDefault);
}

std::string TlsPeer::url() const {
    return "https://127.0.0.1:" + std::to_string(_server->serverPort()) + "/";
}

void TlsPeer::trustItsCertificate() const {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(QSslCertificate(CERTIFICATE));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

}  // namespace support
