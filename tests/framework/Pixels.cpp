/*
 * Wraps a 32-bit DIB section that is selected into a memory DC. GDI can draw into it, or copy a
 * window or part of the screen into it, and the pixels are then read straight from the section's
 * memory. At, Fill and SameAs call GdiFlush first, because GDI may batch drawing that has not yet
 * reached the bits. The free helpers build on this: ScreenPicture captures a rectangle, Differs
 * compares colours with a tolerance, and InkRows counts rows that hold something other than the
 * background.
 */
#include "framework/Pixels.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/DrawingManager.h"

// m_old stays null when either the DC or the bitmap could not be made, so the destructor then
// selects nothing back.
CPixels::CPixels(int cx, int cy) : m_cx(cx), m_cy(cy) {
    m_bitmap = CreateDib32(cx, cy, &m_bits);
    m_dc = CreateCompatibleDC(nullptr);
    if (m_dc && m_bitmap)
        m_old = SelectObject(m_dc, m_bitmap);
}

// The bitmap is selected out of the DC before the DC and the bitmap are deleted, because GDI does
// not delete a bitmap that is still selected into a DC.
CPixels::~CPixels() {
    if (m_old)
        SelectObject(m_dc, m_old);
    if (m_dc)
        DeleteDC(m_dc);
    if (m_bitmap)
        DeleteObject(m_bitmap);
}

// The index is row-major. In a 10-wide bitmap, pixel (3, 2) is m_bits[2 * 10 + 3], which is
// m_bits[23]. The size_t cast keeps the product out of int arithmetic.
DWORD CPixels::At(int x, int y) const {
    GdiFlush();
    return m_bits[(size_t)y * m_cx + x];
}

// COLORREF stores the channels in the opposite order. So 0x00112233 becomes red 0x11, green 0x22
// and blue 0x33, and alpha is dropped.
COLORREF CPixels::Colour(int x, int y) const {
    DWORD p = At(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void CPixels::Fill(DWORD pixel) {
    GdiFlush();
    for (size_t i = 0, n = (size_t)m_cx * m_cy; i < n; i++) m_bits[i] = pixel;
}

bool CPixels::CaptureClient(HWND hwnd) {
    // The window and all its children repaint synchronously before the copy, so the capture shows
    // fresh content. The copy starts at the client origin and is the size of the bitmap.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    HDC dc = GetDC(hwnd);
    bool ok = BitBlt(m_dc, 0, 0, m_cx, m_cy, dc, 0, 0, SRCCOPY) != 0;
    ReleaseDC(hwnd, dc);
    return ok;
}

bool CPixels::CaptureScreen(int x, int y) {
    // The DC of the whole screen, read at the given offset.
    HDC dc = GetDC(nullptr);
    bool ok = BitBlt(m_dc, 0, 0, m_cx, m_cy, dc, x, y, SRCCOPY) != 0;
    ReleaseDC(nullptr, dc);
    return ok;
}

std::unique_ptr<CPixels> ScreenPicture(const RECT& r) {
    if (r.right <= r.left || r.bottom <= r.top)
        return nullptr;
    // The size comes from r. For example, {10, 20, 110, 70} gives a 100 by 50 picture taken from
    // screen point (10, 20).
    auto pixels = std::make_unique<CPixels>(r.right - r.left, r.bottom - r.top);
    return pixels->CaptureScreen(r.left, r.top) ? std::move(pixels) : nullptr;
}

bool CPixels::SameAs(const CPixels& other) const {
    // Pictures of different sizes never compare equal, and neither does a bitmap that could not be
    // made, even against another such bitmap.
    if (m_cx != other.m_cx || m_cy != other.m_cy || !m_bits || !other.m_bits)
        return false;
    GdiFlush();
    return memcmp(m_bits, other.m_bits, (size_t)m_cx * m_cy * sizeof(DWORD)) == 0;
}

bool CPixels::SaveBmp(const std::string& path) const {
    // Each 24-bit row is padded to a multiple of four bytes. A width of 5 needs 15 bytes, and (15
    // + 3) & ~3 stores it in 16.
    const int stride = (m_cx * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = m_cx;
    info.biHeight = m_cy;  // bottom-up, as every reader expects
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = (DWORD)(stride * m_cy);
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    std::vector<BYTE> rows(info.biSizeImage);
    for (int y = 0; y < m_cy; y++) {
        // Row y of the picture goes to file row m_cy - 1 - y, because a positive biHeight stores
        // the bottom row first.
        BYTE* row = &rows[(size_t)(m_cy - 1 - y) * stride];
        for (int x = 0; x < m_cx; x++) {
            DWORD p = At(x, y);
            // Each pixel is stored as blue, green, red, which are the low three bytes of the
            // 0xAARRGGBB value in that order.
            row[x * 3] = (BYTE)p;
            row[x * 3 + 1] = (BYTE)(p >> 8);
            row[x * 3 + 2] = (BYTE)(p >> 16);
        }
    }
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = fwrite(&file, sizeof file, 1, f) == 1 && fwrite(&info, sizeof info, 1, f) == 1 &&
              fwrite(rows.data(), rows.size(), 1, f) == 1;
    // fclose runs even after a failed write, and a failed fclose also makes the result false.
    return fclose(f) == 0 && ok;
}

// A difference of more than 48 in any single channel is enough. So (100,100,100) differs from
// (100,149,100) but not from (100,148,100).
bool Differs(COLORREF a, COLORREF b) {
    return abs(GetRValue(a) - GetRValue(b)) > 48 || abs(GetGValue(a) - GetGValue(b)) > 48 ||
           abs(GetBValue(a) - GetBValue(b)) > 48;
}

// Each row counts at most once, at its first differing pixel. Columns left of left are never
// looked at, and a left at or past the width gives 0.
int InkRows(const CPixels& pixels, int left, COLORREF background) {
    int rows = 0;
    for (int y = 0; y < pixels.Height(); y++) {
        for (int x = left; x < pixels.Width(); x++) {
            if (Differs(pixels.Colour(x, y), background)) {
                rows++;
                break;
            }
        }
    }
    return rows;
}
