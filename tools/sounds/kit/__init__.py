"""What sounds are made with."""
