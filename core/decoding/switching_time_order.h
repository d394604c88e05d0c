#pragma once

#include "core/model/system_model.h"

// The schedule is kept in ascending time of day: entries 1..n hold the used entries, the free ones
// (hour 255, so they key after every time) follow. Entries of the same time keep their order.
namespace switching_time_order {
using Schedule = decltype(SystemModel::gongzeiten);

constexpr int kFreeHour = 255;

// Sorts entries 1..256 by 60 · hour + minute, all four fields moving together.
void sortByTimeOfDay(Schedule& schedule);

bool isFree(const Schedule& schedule, int e);
// Field 1 := 255, fields 2..4 := 0.
void setFree(Schedule& schedule, int e);
} // namespace switching_time_order
