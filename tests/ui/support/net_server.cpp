#include "tests/ui/support/net_server.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <utility>

namespace {

// Made for these tests alone; nothing else ever trusted it.
constexpr char kChave[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgPvGxvJgwkBDBzy9Z
9nn+sAYoA4ySkNZvOlh6xOn8EtmhRANCAAQdxlL1zEtFV5Cuvzh4u6KnVhREbqG8
Y7IKGhdqqgOYgqdrFfjnBcNMPicyeUQwISZtIWoOybuCsCoLhZLNDjp2
-----END PRIVATE KEY-----
)";
constexpr char kCertificado[] = R"(-----BEGIN CERTIFICATE-----
MIIBOzCB46ADAgECAgEBMAoGCCqGSM49BAMCMBQxEjAQBgNVBAMMCTEyNy4wLjAu
MTAgFw0wMDAxMDEwMDAwMDBaGA8yMTI2MDEwMTAwMDAwMFowFDESMBAGA1UEAwwJ
MTI3LjAuMC4xMFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEHcZS9cxLRVeQrr84
eLuip1YURG6hvGOyChoXaqoDmIKnaxX45wXDTD4nMnlEMCEmbSFqDsm7grAqC4WS
zQ46dqMkMCIwDwYDVR0RBAgwBocEfwAAATAPBgNVHRMBAf8EBTADAQH/MAoGCCqG
SM49BAMCA0cAMEQCIGbqYcUv9GfkmPzGUDLYPHOZhMcweSF4gTmNsCEb0dheAiBo
SJ4D4hvAWTCbj5Z15jzzU/wdQ6ekEZbB8s4IrW7qvg==
-----END CERTIFICATE-----
)";

std::unique_ptr<QTcpServer> CriaServidor(ServidorDeTeste::Fala fala)
{
    if (fala == ServidorDeTeste::Fala::Http) {
        return std::make_unique<QTcpServer>();
    }
    QSslConfiguration seguranca = QSslConfiguration::defaultConfiguration();
    seguranca.setPrivateKey(QSslKey(QByteArray(kChave), QSsl::Ec));
    seguranca.setLocalCertificate(QSslCertificate(QByteArray(kCertificado)));
    auto servidor = std::make_unique<QSslServer>();
    servidor->setSslConfiguration(seguranca);
    return servidor;
}

} // namespace

ServidorDeTeste::ServidorDeTeste(Fala fala)
    : m_servidor(CriaServidor(fala)),
      m_esquema(fala == Fala::Http ? QStringLiteral("http") : QStringLiteral("https"))
{
    m_servidor->listen(QHostAddress::LocalHost);
    connect(m_servidor.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *ligacao = m_servidor->nextPendingConnection()) {
            connect(ligacao, &QTcpSocket::readyRead, this, [this, ligacao] { Recebe(*ligacao); });
        }
    });
}

ServidorDeTeste::~ServidorDeTeste() = default;

void ServidorDeTeste::Responde(const QByteArray &caminho, Roteiro roteiro)
{
    m_roteiros[caminho] = std::move(roteiro);
}

QString ServidorDeTeste::Site() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_esquema).arg(Porta());
}

QByteArray ServidorDeTeste::Certificado()
{
    return kCertificado;
}

void ServidorDeTeste::Recebe(QTcpSocket &ligacao)
{
    const QByteArray pedido = ligacao.peek(ligacao.bytesAvailable());
    if (!pedido.contains("\r\n\r\n")) {
        return;
    }
    ligacao.readAll();
    m_pedidos << pedido;
    const QByteArray alvo = pedido.split(' ').value(1);
    const auto roteiro = m_roteiros.find(alvo.split('?').first());
    if (roteiro == m_roteiros.end()) {
        Diz(Http("404 Not Found", "", "!*!x!*!9.9.9!*!http://x/y"))(ligacao);
    } else {
        roteiro->second(ligacao);
    }
}

QByteArray Http(const QByteArray &status, const QByteArray &campos, const QByteArray &corpo)
{
    return "HTTP/1.1 " + status + "\r\n" + campos + "\r\n" + corpo;
}

QByteArray Http200(const QByteArray &corpo)
{
    return Http("200 OK", "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n", corpo);
}

ServidorDeTeste::Roteiro Diz(const QByteArray &bytes, Depois depois)
{
    return [bytes, depois](QTcpSocket &ligacao) {
        ligacao.write(bytes);
        if (depois == Depois::Fecha) {
            ligacao.disconnectFromHost();
        }
    };
}

ServidorDeTeste::Roteiro DizSemFim(const QByteArray &cabecalho, qint64 &enviados)
{
    return [cabecalho, &enviados](QTcpSocket &ligacao) {
        const QByteArray bloco(256 << 10, 'x');
        QObject::connect(&ligacao, &QTcpSocket::bytesWritten, &ligacao,
                         [&ligacao, &enviados, bloco](qint64 bytes) {
                             enviados += bytes;
                             if (ligacao.bytesToWrite() == 0) {
                                 ligacao.write(bloco);
                             }
                         });
        ligacao.write(cabecalho);
    };
}

ServidorDeTeste::Roteiro Desvia(const QString &endereco)
{
    return Diz(
        Http("302 Found", "Location: " + endereco.toUtf8() + "\r\nContent-Length: 0\r\n", ""));
}
