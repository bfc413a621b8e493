#include "tests/ui/support/net.h"

#include <QDir>
#include <QDirIterator>
#include <QSslKey>
#include <QSslServer>

using namespace Qt::StringLiterals;

namespace {

/// No wait of a test takes this long unless it never ends by itself.
constexpr qint64 kPresoMs = 30'000;
constexpr double kMuitoTempoS = 1'000;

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
    if (fala == ServidorDeTeste::Fala::Http) return std::make_unique<QTcpServer>();
    QSslConfiguration seguranca = QSslConfiguration::defaultConfiguration();
    seguranca.setPrivateKey(QSslKey(QByteArray(kChave), QSsl::Ec));
    seguranca.setLocalCertificate(QSslCertificate(QByteArray(kCertificado)));
    auto servidor = std::make_unique<QSslServer>();
    servidor->setSslConfiguration(seguranca);
    return servidor;
}

} // namespace

MaquinaDeRede::MaquinaDeRede()
{
    QDir(m_pasta.path()).mkpath(u"temp"_s);
    aoDeixarEventos = [this] {
        agora += passo;
        if (aCadaVolta) aCadaVolta();
        preso = preso || m_desdeOInicio.elapsed() > kPresoMs;
        agora += preso ? kMuitoTempoS : 0;
    };
    QObject::connect(&m_relogio, &QTimer::timeout, &m_relogio, [this] { ++tiques; });
    m_relogio.start(1);
    m_desdeOInicio.start();
}

QStringList MaquinaDeRede::Arquivos() const
{
    QStringList nomes;
    QDirIterator todos(m_pasta.path(), QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (todos.hasNext())
        nomes << todos.nextFileInfo().fileName();
    nomes.sort();
    return nomes;
}

QString MaquinaDeRede::PastaTemporaria() const
{
    return m_pasta.filePath(u"temp/"_s);
}

QString MaquinaDeRede::PastaDownloads() const
{
    return m_pasta.filePath(u"Conceição/Transferências"_s);
}

ServidorDeTeste::ServidorDeTeste(Fala fala)
    : m_servidor(CriaServidor(fala)), m_esquema(fala == Fala::Http ? u"http"_s : u"https"_s)
{
    m_servidor->listen(QHostAddress::LocalHost);
    connect(m_servidor.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *ligacao = m_servidor->nextPendingConnection())
            connect(ligacao, &QTcpSocket::readyRead, this, [this, ligacao] { Recebe(*ligacao); });
    });
}

QString ServidorDeTeste::Endereco(const char *caminho) const
{
    return m_esquema + u"://127.0.0.1:%1"_s.arg(Porta()) + QString::fromUtf8(caminho);
}

QByteArray ServidorDeTeste::Certificado()
{
    return kCertificado;
}

void ServidorDeTeste::Recebe(QTcpSocket &ligacao)
{
    const QByteArray pedido = ligacao.peek(ligacao.bytesAvailable());
    if (!pedido.contains("\r\n\r\n")) return;
    ligacao.readAll();
    m_pedidos << pedido;
    const auto roteiro = m_roteiros.find(pedido.split(' ').value(1).split('?').first());
    if (roteiro != m_roteiros.end()) return roteiro->second(ligacao);
    Diz(Http("404 Not Found", "", "!*!x!*!9.9.9!*!http://x/y"))(ligacao);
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
        if (depois == Depois::Fecha) ligacao.disconnectFromHost();
    };
}

ServidorDeTeste::Roteiro Desvia(const QString &endereco)
{
    return Diz(
        Http("302 Found", "Location: " + endereco.toUtf8() + "\r\nContent-Length: 0\r\n", ""));
}
