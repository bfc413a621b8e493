#pragma once

#include "tests/ui/support/test_game.h"

#include <gtest/gtest.h>
#include <map>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

using namespace Qt::StringLiterals;

/// No wait of a test takes this long unless it never ends by itself.
inline constexpr qint64 kPresoMs = 30'000;
inline constexpr double kMuitoTempoS = 1'000;

/// The machine of a network test: a clock that only the test moves, events that really run, and
/// folders that go with the test.
class MaquinaDeRede : public MaquinaDeTeste
{
public:
    MaquinaDeRede()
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

    /// Names of all files in the folders for temporary files and for downloads.
    [[nodiscard]] QStringList Arquivos() const
    {
        QStringList nomes;
        QDirIterator todos(m_pasta.path(), QDir::Files | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
        while (todos.hasNext())
            nomes << todos.nextFileInfo().fileName();
        nomes.sort();
        return nomes;
    }
    [[nodiscard]] QString PastaTemporaria() const { return m_pasta.filePath(u"temp/"_s); }
    [[nodiscard]] QString PastaDownloads() const
    {
        return m_pasta.filePath(u"Conceição/Transferências"_s);
    }

    /// Seconds by which each turn of a wait moves the clock.
    double passo = 0;
    /// Runs in each turn of a wait.
    std::function<void()> aCadaVolta;
    /// How often a timer of the program's other windows has fired.
    int tiques = 0;
    /// A wait hung and was ended by force.
    bool preso = false;
    Ambiente ambiente = Seam(1);

private:
    QTemporaryDir m_pasta;
    QTimer m_relogio;
    QElapsedTimer m_desdeOInicio;
};

// Made for these tests alone; nothing else ever trusted it.
inline constexpr char kChave[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgPvGxvJgwkBDBzy9Z
9nn+sAYoA4ySkNZvOlh6xOn8EtmhRANCAAQdxlL1zEtFV5Cuvzh4u6KnVhREbqG8
Y7IKGhdqqgOYgqdrFfjnBcNMPicyeUQwISZtIWoOybuCsCoLhZLNDjp2
-----END PRIVATE KEY-----
)";
inline constexpr char kCertificado[] = R"(-----BEGIN CERTIFICATE-----
MIIBOzCB46ADAgECAgEBMAoGCCqGSM49BAMCMBQxEjAQBgNVBAMMCTEyNy4wLjAu
MTAgFw0wMDAxMDEwMDAwMDBaGA8yMTI2MDEwMTAwMDAwMFowFDESMBAGA1UEAwwJ
MTI3LjAuMC4xMFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEHcZS9cxLRVeQrr84
eLuip1YURG6hvGOyChoXaqoDmIKnaxX45wXDTD4nMnlEMCEmbSFqDsm7grAqC4WS
zQ46dqMkMCIwDwYDVR0RBAgwBocEfwAAATAPBgNVHRMBAf8EBTADAQH/MAoGCCqG
SM49BAMCA0cAMEQCIGbqYcUv9GfkmPzGUDLYPHOZhMcweSF4gTmNsCEb0dheAiBo
SJ4D4hvAWTCbj5Z15jzzU/wdQ6ekEZbB8s4IrW7qvg==
-----END CERTIFICATE-----
)";

/// What is done with the connection once a request has come in.
using Roteiro = std::function<void(QTcpSocket &ligacao)>;

/// A reply as it goes over the line. `campos`: header lines, each with CR LF behind it.
inline QByteArray Http(const QByteArray &status, const QByteArray &campos, const QByteArray &corpo)
{
    return "HTTP/1.1 " + status + "\r\n" + campos + "\r\n" + corpo;
}
/// A proper reply of status 200 with its length.
inline QByteArray Http200(const QByteArray &corpo)
{
    return Http("200 OK", "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n", corpo);
}

enum class Depois { Fecha, Espera };
/// Sends the bytes, then closes the connection or leaves it open and silent.
inline Roteiro Diz(const QByteArray &bytes, Depois depois = Depois::Fecha)
{
    return [bytes, depois](QTcpSocket &ligacao) {
        ligacao.write(bytes);
        if (depois == Depois::Fecha) ligacao.disconnectFromHost();
    };
}
/// Sends the client on to another address.
inline Roteiro Desvia(const QString &endereco)
{
    return Diz(
        Http("302 Found", "Location: " + endereco.toUtf8() + "\r\nContent-Length: 0\r\n", ""));
}

/// A web server on this machine that says, for each path, exactly what a test wants, also what no
/// proper server would say.
class ServidorDeTeste : public QObject
{
public:
    enum class Fala { Http, Https };

    /// With Https its certificate is its own, made for 127.0.0.1, and nobody trusts it.
    explicit ServidorDeTeste(Fala fala = Fala::Http)
        : m_servidor(CriaServidor(fala)), m_esquema(fala == Fala::Http ? u"http"_s : u"https"_s)
    {
        m_servidor->listen(QHostAddress::LocalHost);
        connect(m_servidor.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *ligacao = m_servidor->nextPendingConnection())
                connect(ligacao, &QTcpSocket::readyRead, this,
                        [this, ligacao] { Recebe(*ligacao); });
        });
    }

    void Responde(const QByteArray &caminho, const Roteiro &roteiro)
    {
        m_roteiros[caminho] = roteiro;
    }
    /// Address of a path of the server, by number.
    [[nodiscard]] QString Endereco(const char *caminho = "") const
    {
        return m_esquema + u"://127.0.0.1:%1"_s.arg(Porta()) + QString::fromUtf8(caminho);
    }
    [[nodiscard]] quint16 Porta() const { return m_servidor->serverPort(); }
    /// Every request, from its first line to its last header.
    [[nodiscard]] const QByteArrayList &Pedidos() const { return m_pedidos; }
    /// The certificate in PEM, for a client that is to trust it.
    static QByteArray Certificado() { return kCertificado; }

private:
    static std::unique_ptr<QTcpServer> CriaServidor(Fala fala)
    {
        if (fala == Fala::Http) return std::make_unique<QTcpServer>();
        QSslConfiguration seguranca = QSslConfiguration::defaultConfiguration();
        seguranca.setPrivateKey(QSslKey(QByteArray(kChave), QSsl::Ec));
        seguranca.setLocalCertificate(QSslCertificate(QByteArray(kCertificado)));
        auto servidor = std::make_unique<QSslServer>();
        servidor->setSslConfiguration(seguranca);
        return servidor;
    }

    void Recebe(QTcpSocket &ligacao)
    {
        const QByteArray pedido = ligacao.peek(ligacao.bytesAvailable());
        if (!pedido.contains("\r\n\r\n")) return;
        ligacao.readAll();
        m_pedidos << pedido;
        const auto roteiro = m_roteiros.find(pedido.split(' ').value(1).split('?').first());
        if (roteiro != m_roteiros.end()) return roteiro->second(ligacao);
        Diz(Http("404 Not Found", "", "!*!x!*!9.9.9!*!http://x/y"))(ligacao);
    }

    std::unique_ptr<QTcpServer> m_servidor;
    QString m_esquema;
    std::map<QByteArray, Roteiro> m_roteiros;
    QByteArrayList m_pedidos;
};

class TesteDeRede : public ::testing::Test
{
protected:
    MaquinaDeRede maquina;
    ServidorDeTeste servidor;
};
