#pragma once
// The painted plot of a LineChart: grid with value labels, the first and last x labels,
// the dashed goal line and the series. Read to accessibility services as one label.

#include "ui/common/private/chart_series.h"
#include "ui/common/private/line_chart_geometry.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class LinePlot : public QWidget {
    Q_OBJECT
public:
    struct Fields {
        std::vector<ChartSeries> series;
        std::pair<QString, QString> xLabels;
        std::function<QString(double)> yFormat;
        std::optional<double> goal;
        double height = 220;
    };

    // A series' shapes in widget coordinates for one plot area and pixel ratio.
    struct SeriesShapes {
        QPainterPath line;
        std::vector<QLineF> dashes;
        QList<QPointF> dots;
    };

    explicit LinePlot(Fields fields, QWidget* parent = nullptr);

    // Always repaints: the series are not compared.
    void setFields(Fields fields);
    const Fields& fields() const { return fields_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shapes {
        QRectF area;
        qreal pixelRatio = 0;
        std::vector<SeriesShapes> series;
        // The series painted once over a transparent widget-sized image at the pixel ratio, in
        // `layerColors`; empty until the first paint that can copy it.
        QImage layer;
        std::vector<QColor> layerColors;
    };

    void takeFields(Fields fields);
    // Built again only when the series, the plot area or the pixel ratio change.
    std::vector<SeriesShapes>& seriesShapes(const QRectF& area, qreal pixelRatio);
    // The series as one image, painted again only when the shapes, the size or a colour change.
    const QImage& seriesLayer(const QRectF& area, qreal pixelRatio);

    Fields fields_;
    std::optional<LineChartGeometry::Ranges> ranges_;
    std::optional<Shapes> shapes_;
};
