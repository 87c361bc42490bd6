// MapExport: every format is drawn from the spec through DrawMap, the one drawing of the map.
#include "MapExport.h"

#include "BitmapDevice.h"
#include "ImageExport.h"
#include "MapDrawing.h"
#include "MapModel.h"
#include "VectorDevice.h"

#include <algorithm>
#include <cmath>
#include <memory>

status_t WriteMap(const MapSpec& spec, translator_id translator, uint32 format, BPositionIO* out)
{
    auto model = std::make_unique<MapModel>();
    if (format == B_CSV_FORMAT) {
        BuildMap(spec, *model);
        return WriteBytes(out, MapTable(*model, ','));
    }
    MapCore core;
    if (format == B_SVG_FORMAT || format == B_PDF_FORMAT) {
        // Vector files are drawn at 1x: their size is given in mm.
        MapSpec one = spec;
        one.scale = 1;
        BuildMap(one, *model);
        const BRect bounds = MapSurfaceBounds(1);
        VectorDevice image(bounds.IntegerWidth() + 1, bounds.IntegerHeight() + 1, PLOT_VIEW_PIXELS_PER_MM);
        DrawMap(*model, core, image);
        return WriteBytes(out, format == B_SVG_FORMAT ? image.Svg() : image.Pdf());
    }
    BuildMap(spec, *model);
    BitmapDevice surface(MapSurfaceBounds(spec.scale), std::max(1, int(std::lround(spec.scale))));
    DrawMap(*model, core, surface);
    return EncodeBitmap(surface.Bitmap(), translator, format, out);
}
