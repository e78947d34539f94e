#pragma once

// Raised when a text compiled into the program cannot be found: the program cannot go on
// without its levels, and the message names the missing text for the error box.

#include <QString>
#include <stdexcept>

class TRecursoEmFalta : public std::runtime_error {
public:
    explicit TRecursoEmFalta(const QString& ANome)
        : std::runtime_error(QStringLiteral("Resource %1 not found").arg(ANome).toStdString()) {}
};
