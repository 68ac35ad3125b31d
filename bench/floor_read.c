/* floor_read.c DIR: the least a correct tag reader must do for each .mp3 file
 * below DIR: open, read the 10-byte ID3v2 header, read the tag body, find the
 * size, read the last 128 bytes, close. Prints one line per file (path and the
 * tag's first bytes' checksum) so the work cannot be optimised away. */
#define _GNU_SOURCE
#include "mp3walk.h"
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static unsigned char *body;
static size_t capacity;

static void read_one(const char *path)
{
    unsigned char header[10], v1[128];
    unsigned sum = 0;
    struct stat st;
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (pread(fd, header, 10, 0) == 10 && memcmp(header, "ID3", 3) == 0) {
        size_t n = ((size_t)header[6] << 21) | (header[7] << 14) | (header[8] << 7) | header[9];
        if (n > capacity)
            body = realloc(body, capacity = n);
        if (pread(fd, body, n, 10) == (ssize_t)n && n > 0)
            sum += body[0] + body[n / 2];
    }
    if (fstat(fd, &st) == 0 && st.st_size >= 128 && pread(fd, v1, 128, st.st_size - 128) == 128)
        sum += v1[0];
    close(fd);
    printf("%s\t%u\n", path, sum);
}

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; i++)
        walk_mp3(argv[i], read_one);
    return 0;
}
