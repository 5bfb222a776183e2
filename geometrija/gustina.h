#pragma once

// How the drawing's pixels stand to the screen's own measure. In a window one pixel is one
// pixel. On a page the canvas's buffer holds several device pixels for each CSS pixel, so that
// the picture is as sharp as the page's text: what is measured in pixels (point sizes, handles,
// how near a press must come, the offsets of names) is that many times larger there, and the
// letters are drawn that many device pixels to each of theirs (more on a large canvas, so that
// they read from the back of a classroom).

// Buffer pixels to one pixel of the screen's measure: 1 in a window.
double gustinaPiksela();
// Buffer pixels to one pixel of a letter: 1 in a window.
int razmeraSlova();
