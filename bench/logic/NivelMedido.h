// A level to measure on: its rows and a solution of it (stored or recorded).
#pragma once

#include <QString>
#include <QStringList>

struct TNivelMedido {
    QStringList Linhas;
    QString Solucao;
};
