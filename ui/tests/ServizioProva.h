#pragma once
// A local stand-in for the update service.

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

// A one-answer HTTP service on 127.0.0.1: it records the request line and answers
// with the body given, or never answers when `muto` is set.
class ServizioProva
{
public:
    QString corpo;
    bool muto = false;
    QByteArray richiesta;

    ServizioProva()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket *s = m_server.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                m_letto += s->readAll();
                if (!m_letto.contains("\r\n\r\n") || muto)
                    return;
                richiesta = m_letto.left(m_letto.indexOf("\r\n"));
                m_letto.clear();
                const QByteArray b = corpo.toUtf8();
                s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                         "Content-Length: "
                         + QByteArray::number(b.size()) + "\r\n\r\n" + b);
                s->disconnectFromHost();
            });
        });
    }
    QString indirizzo() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QByteArray m_letto;
};
