#pragma once
#include "platform/text.h"
#include "records/daily_history.h"

#include <string>
#include <vector>
// The last 30 days of the day's mazes as a small chart: a slot a day, today's at the right,
// in each a bar for each course cleared that day, as tall as its time (the longest shown
// fills the height), in that course's colour; a day without a clear leaves its slot empty.

constexpr int chart_days = 30;
constexpr int chart_slot_width = 15;

// The chart with its top-left at (x, y), chart_days slots wide and height tall, its
// baseline just below.
void draw_daily_chart(const std::vector<DailyResult>& history, const std::string& today, int x, int y, int height);
// The colour of a course's bars and of its name beside the chart.
Colour course_bar_colour(int course);
