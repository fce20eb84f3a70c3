/*
 * Turns the local clock into a count of days and such a count into Chinese text. Both directions
 * go through dayZero, so they agree only while they share it.
 */
#include "common/date_time.h"

#include "common/number.h"
#include "platform/clock.h"

#include <chrono>

namespace sumlark {
namespace {

using namespace std::chrono;
using FractionalDays = duration<double, days::period>;

constexpr local_days dayZero{1899y / December / 30};

GbkText Counted(std::int64_t count, GbkView unit) {
    return ConcatTexts(ToText(static_cast<std::int32_t>(count)), unit);
}

} // namespace

DateTime CurrentDateTime() {
    return {FractionalDays{LocalTime() - dayZero}.count()};
}

GbkText ToText(DateTime dateTime) {
    // A time such as 9:05:07 has no exact value as a fraction of a day. Rounding first keeps it
    // from showing as 6 seconds.
    const local_seconds moment = dayZero + round<seconds>(FractionalDays{dateTime.days});
    const local_days midnight = floor<days>(moment);
    const year_month_day date{midnight};
    const seconds timeOfDay = moment - midnight;

    GbkText text =
        ConcatTexts(Counted(int{date.year()}, "年"), Counted(unsigned{date.month()}, "月"),
                    Counted(unsigned{date.day()}, "日"));
    // A part is left out only when it and all below it are zero: 9:00:07 gives 9时0分7秒, and
    // midnight gives the date alone.
    if (timeOfDay != 0s) {
        text += Counted(timeOfDay / 1h, "时");
    }
    if (timeOfDay % 1h != 0s) {
        text += Counted(timeOfDay % 1h / 1min, "分");
    }
    if (timeOfDay % 1min != 0s) {
        text += Counted(timeOfDay % 1min / 1s, "秒");
    }
    return text;
}

} // namespace sumlark
