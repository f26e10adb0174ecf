#pragma once

#include "storage/SchedaIscritto.h"

#include <QString>

#include <optional>

// The member card behind a participant of the statistics.
struct FoundMember {
    TSchedaIscritto member;
    qint64 position;
};

// The first member of the archive at `path` with the given name and, when
// one is given, cellular number, compared as the participant lines are; a
// failed read finds nothing more.
std::optional<FoundMember> findMemberByName(const QString& path, const QString& name, const QString& cellular);
