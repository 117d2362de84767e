"""SVG to PNG."""

import subprocess


def render(document, width, height, output, palette=False):
    size = ["--width", str(max(1, round(width))), "--height", str(max(1, round(height)))]
    done = subprocess.run(["rsvg-convert", *size, "--output", output], input=document.encode(), capture_output=True)
    if done.returncode:
        raise RuntimeError(done.stderr.decode().strip())
    if palette:
        # Exit 98 or 99: the palette would have lost too much, and the full-colour file stays as it is.
        done = subprocess.run(["pngquant", "--quality", "85-98", "--speed", "3", "--force", "--ext", ".png", output],
                              capture_output=True)
        if done.returncode not in (0, 98, 99):
            raise RuntimeError(done.stderr.decode().strip())
