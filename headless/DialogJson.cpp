// The view's texts as they are; the chart by its size and caption, its pixels being the shell's.
#include "headless/DialogJson.h"

#include "shell/Json.h"

namespace zp {

// Writes one object with its keys in the order title, heading, rows, chart. Each row goes out as a
// two-element array, label first and value second.
std::string StatisticsJson(const StatisticsView& view)
{
    JsonWriter j;
    j.BeginObject().Key("title").Value(view.title).Key("heading").Value(view.heading).Key("rows").BeginArray();
    for (const StatisticsRow& row : view.rows) {
        j.BeginArray().Value(row.label).Value(row.value).EndArray();
    }
    j.EndArray().Key("chart");
    // A chart with zero width or zero height is written as null, not as an object, so an empty
    // chart shows no size and no caption.
    if (view.chart.Width() > 0 && view.chart.Height() > 0) {
        j.BeginObject()
            .Key("width")
            .Value(std::int64_t(view.chart.Width()))
            .Key("height")
            .Value(std::int64_t(view.chart.Height()))
            .Key("caption")
            .Value(view.chartCaption)
            .EndObject();
    } else {
        j.Null();
    }
    return j.EndObject().Text();
}

// The three column headings go out as one array before the rows. Each row is a four-element array
// in the order rank, name, score, yours, and noRows is the last key.
std::string WorldBoardPlaceJson(const WorldBoardPlaceView& view)
{
    JsonWriter j;
    j.BeginObject().Key("title").Value(view.title).Key("heading").Value(view.heading).Key("place").Value(view.place);
    j.Key("headings").BeginArray().Value(view.rankHeading).Value(view.nameHeading).Value(view.scoreHeading).EndArray();
    j.Key("rows").BeginArray();
    for (const WorldBoardPlaceRow& row : view.rows) {
        j.BeginArray().Value(row.rank).Value(row.name).Value(row.score).Value(row.yours).EndArray();
    }
    return j.EndArray().Key("noRows").Value(view.noRows).EndObject().Text();
}

} // namespace zp
