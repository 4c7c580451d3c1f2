/* The program that the debugger tests stop in: values of each size for the window, and a
   peripheral's registers at a fixed address (the test links .periph there). */
#include <stdint.h>

volatile uint16_t counter = 0x1234;
volatile int8_t delta = -3;
volatile uint32_t ctrl = 0;
volatile uint64_t wide = 0xFEDCBA9876543210u;
volatile float ratio = 1.5f;
volatile struct {
  char bytes[12];
} record;
volatile uint32_t timer[3] __attribute__((section(".periph"))) = {0x11, 0xCAFE0001, 0xBEEF1234};

int main(void) {
  counter++;
  ctrl = 1; /* the tests stop here */
  timer[0] = 0x21;
  timer[1] = 0xCAFE0002; /* the timer has changed */
  return (int)ctrl + delta + record.bytes[0] + (int)ratio + (int)wide + (int)timer[2];
}
