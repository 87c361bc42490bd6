// The plotting core: one object holds the whole state of one plot and sends every
// clipped line it draws to two virtual device operations.
#pragma once

#include "PLState.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// Reader of a font file: 16-bit little-endian values over a stdio file or a byte buffer.
struct PDFstrm {
    FILE* file = nullptr;
    uint8_t* buffer = nullptr;
    long position = 0;
    long bufferLast = 0;
};

// A device's pixel ranges (physical x 0..width, y 0..height) and its resolution.
struct DeviceGeometry {
    int width = 0;
    int height = 0;
    double pixelsPerMm = 0;
};

// The resolution of the bitmap plot view, in pixels per mm.
inline constexpr double PLOT_VIEW_PIXELS_PER_MM = 3.5714;
// The graph window's plot: a 441 x 397 pixel bitmap view.
inline constexpr DeviceGeometry GRAPH_PLOT_DEVICE{440, 396, PLOT_VIEW_PIXELS_PER_MM};

class BPLCore {
public:
    BPLCore();
    virtual ~BPLCore();
    BPLCore(const BPLCore&) = delete;
    BPLCore& operator=(const BPLCore&) = delete;

    // ---- device operations: the only way out of the core ----
    // Draws one segment, physical coordinates. The core's own version does nothing.
    virtual void device_draw_line(short x1, short y1, short x2, short y2);
    // Draws the connected line through n points, physical coordinates.
    virtual void device_draw_polyline(short* x, short* y, int n);

    // ---- subpages and state (state and transforms) ----
    void pladv(int page);
    void plgspa(double* xmin, double* xmax, double* ymin, double* ymax);
    void plssub(int nx, int ny);
    void plgchr(double* defaultHeight, double* height);
    void plsxax(int digitsMax, int digits);
    void plgxax(int* digitsMax, int* digits);
    void plsyax(int digitsMax, int digits);
    void plgyax(int* digitsMax, int* digits);

    // ---- error reporting: a warning alert titled after the entry; returns to the caller ----
    void plexit(const char* msg);
    void plabort(const char* msg);
    void plwarn(const char* msg);

    // ---- lines (lines and clipping) ----
    void pljoin(double x1, double y1, double x2, double y2);
    void plline(int n, const double* x, const double* y);

    // ---- viewport and window ----
    void plvpor(double xmin, double xmax, double ymin, double ymax);
    void plsvpa(double xmin, double xmax, double ymin, double ymax);
    void plvsta();
    void plwind(double xmin, double xmax, double ymin, double ymax);
    void plvpas(double xmin, double xmax, double ymin, double ymax, double aspect);
    void plvasp(double aspect);

    // ---- axes ----
    void plbox(const char* xopt, double xtick, int nxsub, const char* yopt, double ytick, int nysub);
    void plaxes(double x0, double y0, const char* xopt, double xtick, int nxsub, const char* yopt, double ytick,
                int nysub);
    static void pldtik(double vmin, double vmax, double* tick, int* nsubt);
    static void pldprec(double vmin, double vmax, double tick, int fixedFlag, int* mode, int* prec, int digitLimit,
                        int* scale);
    // Writes one label into result, which holds LABEL_BUFFER_SIZE bytes.
    void plform(double value, int scale, int prec, char* result, int logarithmic, int fixedFlag);

    // ---- text and markers ----
    void plgesc(char* esc);
    double plstrl(const char* text);
    void plmtex(const char* side, double disp, double pos, double just, const char* text);
    void plptex(double x, double y, double dx, double dy, double just, const char* text);
    void pllab(const char* xlabel, const char* ylabel, const char* title);
    void plpoin(int n, const double* x, const double* y, int code);

    // ---- font files ----
    void plfntld(int set);
    void plfontrel();
    // Why the font file of the set would not load, naming the file; empty when it would.
    static std::string FontSetFault(int set);
    // Whether a font set is loaded, so that text can be drawn.
    bool HasFont() const { return fontLoaded != 0; }

    // ---- plot environment ----
    void plenv(double xmin, double xmax, double ymin, double ymax, int just, int axis);

    const PLState& State() const { return *plsc; }

    static constexpr int LINE_BUFFER_SIZE = 256;   // points per clipper call
    static constexpr int LABEL_BUFFER_SIZE = 40;   // bytes of the shared label buffer
    static constexpr int SYMBOL_BUFFER_SIZE = 300; // decoded symbols per string
    static constexpr int STROKE_VECTOR_SIZE = 250; // bytes (125 pairs) of one glyph record

protected:
    // ---- rounding and transforms ----
    // Rounds half away from zero.
    static int32_t plP_nearest(double v);
    int32_t plP_dcpcx(double x) const;
    int32_t plP_dcpcy(double y) const;
    double plP_pcdcx(int x) const;
    double plP_pcdcy(int y) const;
    int32_t plP_mmpcx(double x) const;
    int32_t plP_mmpcy(double y) const;
    double plP_dcmmx(double x) const;
    double plP_dcmmy(double y) const;
    double plP_mmdcx(double x) const;
    double plP_mmdcy(double y) const;
    double plP_dcscx(double x) const;
    double plP_dcscy(double y) const;
    int32_t plP_wcpcx(double x) const;
    int32_t plP_wcpcy(double y) const;

    // ---- device set-up and subpages ----
    enum class FontLoading { Load, Skip };
    // The device set-up of a bitmap view of (width + 1) x (height + 1) pixels: resolution,
    // pixel ranges, level 1, the standard font set, subpage sizes, label digits where still
    // 0, clip on the whole device, subpage 1.
    void plP_setupDevice(int width, int height, double pixelsPerMm, FontLoading fonts = FontLoading::Load);
    void plP_setupDevice(const DeviceGeometry& device, FontLoading fonts = FontLoading::Load)
    {
        plP_setupDevice(device.width, device.height, device.pixelsPerMm, fonts);
    }
    void plP_setphy(int xmin, int xmax, int ymin, int ymax);
    void plP_setpxl(double xpmm, double ypmm);
    void plP_subpInit();
    void plP_setsub();

    // ---- getters and setters ----
    void plP_gphy(int* xmin, int* xmax, int* ymin, int* ymax);
    void plP_gvpw(double* xmin, double* xmax, double* ymin, double* ymax);
    void plP_sclp(int xmin, int xmax, int ymin, int ymax);
    void plP_gclp(int* xmin, int* xmax, int* ymin, int* ymax);
    void plP_gprec(int* fixed, int* prec);
    void plP_esc(int op, void* data);

    // ---- pen, clipper and line generator ----
    void plP_movwor(double x, double y);
    void plP_drawor(double x, double y);
    void plP_movphy(int x, int y);
    void plP_draphy(int x, int y);
    void pllclp(int* x, int* y, int n);
    void plP_pllclp(int* x, int* y, int n, int xmin, int xmax, int ymin, int ymax);
    static int clipline(int* x1, int* y1, int* x2, int* y2, int xmin, int xmax, int ymin, int ymax);
    void genlin(short* x, short* y, int n);
    void plP_line(short* x, short* y);
    void plP_polyline(short* x, short* y, int n);

    // ---- axes internals ----
    void label_box(const char* xopt, double xtick, const char* yopt, double ytick);
    void grid_box(const char* xopt, double xtick, int nxsub, const char* yopt, double ytick, int nysub);
    void plxtik(int x, int y, int below, int above);
    void plytik(int x, int y, int left, int right);

    // ---- text internals ----
    void pldeco(short** symbols, int* count, const char* text);
    int plcvec(int glyph, signed char** strokes);
    void plchar(signed char* strokes, const double* xform, int base, int overline, int underline, int refx, int refy,
                double scale, double xpmm, double ypmm, double* xorg, double* yorg, double* width);
    void plstr(int base, const double* xform, int refx, int refy, const char* text);
    void plhrsh(int glyph, int x, int y);
    static int plP_strpos(const char* str, int chr);
    static int plP_stindex(const char* str1, const char* str2);
    static int plP_stsearch(const char* str, int chr);

    // ---- font file internals ----
    FILE* plLibOpen(const char* fileName);
    static void plGetName(const char* dir, const char* subdir, const char* fileName, char** result);
    static void strcat_delim(char* dirspec);
    PDFstrm* pdf_finit(FILE* file);
    int pdf_close(PDFstrm* pdfs);
    int pdf_rd_2bytes(PDFstrm* pdfs, uint16_t* value);
    int pdf_rd_2nbytes(PDFstrm* pdfs, uint16_t* values, int n);
    int pdf_rdx(uint8_t* buffer, long count, PDFstrm* pdfs);
    void pltext();
    void plgra();

    // ---- members ----
    std::unique_ptr<PLState> plsc;
    int32_t lineBufferX[LINE_BUFFER_SIZE] = {};
    int32_t lineBufferY[LINE_BUFFER_SIZE] = {};

    int16_t* fontLookup = nullptr;       // fontCount * charsPerFont glyph numbers
    int16_t* glyphIndex = nullptr;       // glyphIndexLength stroke positions, from 1
    signed char* strokeBuffer = nullptr; // strokeBufferLength bytes of glyph records
    int16_t fontCount = 0;
    int16_t charsPerFont = 0;
    int16_t glyphIndexLength = 0;
    int16_t fontLoaded = 0;
    int32_t charset = 0;
    int32_t currentFont = 1;
    char fontLetters[5] = "nris";
    char greekLetters[49] = "ABGDEZYHIKLMNCOPRSTUFXQWabgdezyhiklmncoprstufxqw";
    short symbolBuffer[SYMBOL_BUFFER_SIZE] = {};
    signed char strokeVector[STROKE_VECTOR_SIZE] = {};
    int32_t strokeBufferLength = 0; // bytes actually loaded into strokeBuffer

    // The label buffer shared by all cores.
    static char string[LABEL_BUFFER_SIZE];
};
